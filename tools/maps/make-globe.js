'use strict';
// Writes content/art/globe-land.svg: the land of the hemisphere centred on Indonesia, seen
// from far away (orthographic), on a globe of radius 100 about the origin, for the opening.

const fs = require('fs');
const path = require('path');
const { landPolygons, simplify, pathData } = require('./make-base-map');

// The point the globe faces: the middle of the archipelago.
const CENTRE = { lon: 118, lat: -2 };
const RADIUS = 100;
const TOLERANCE = 0.35;
const MIN_AREA = 0.6;

const radians = (degrees) => (degrees * Math.PI) / 180;

// Longitude/latitude to a point of the unit sphere turned so that CENTRE faces the viewer:
// x right, y up, z towards the viewer.
function turned([lon, lat]) {
  const phi = radians(lat);
  const lambda = radians(lon - CENTRE.lon);
  const phi0 = radians(CENTRE.lat);
  return [
    Math.cos(phi) * Math.sin(lambda),
    Math.cos(phi0) * Math.sin(phi) - Math.sin(phi0) * Math.cos(phi) * Math.cos(lambda),
    Math.sin(phi0) * Math.sin(phi) + Math.cos(phi0) * Math.cos(phi) * Math.cos(lambda),
  ];
}

// The part of a ring on the near side (z >= 0), cut where it crosses the rim; where the cut
// ring runs from one rim crossing to the next it follows the rim, the shorter way round.
function nearSide(ring) {
  const cut = [];
  ring.forEach((current, i) => {
    const previous = ring[(i + ring.length - 1) % ring.length];
    const inside = (p) => p[2] >= 0;
    const crossing = (a, b) => {
      const t = a[2] / (a[2] - b[2]);
      const point = [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, 0];
      const length = Math.hypot(point[0], point[1]) || 1;
      return [point[0] / length, point[1] / length, 0, 'rim'];
    };
    if (inside(current)) {
      if (!inside(previous)) cut.push(crossing(previous, current));
      cut.push(current);
    } else if (inside(previous)) {
      cut.push(crossing(previous, current));
    }
  });
  const followed = [];
  cut.forEach((point, i) => {
    followed.push(point);
    const next = cut[(i + 1) % cut.length];
    if (point[3] === 'rim' && next[3] === 'rim') {
      const from = Math.atan2(point[1], point[0]);
      let sweep = Math.atan2(next[1], next[0]) - from;
      if (sweep > Math.PI) sweep -= 2 * Math.PI;
      if (sweep < -Math.PI) sweep += 2 * Math.PI;
      const steps = Math.ceil(Math.abs(sweep) / radians(2));
      for (let k = 1; k < steps; k++) {
        const angle = from + (sweep * k) / steps;
        followed.push([Math.cos(angle), Math.sin(angle), 0]);
      }
    }
  });
  return followed.map(([x, y]) => [x * RADIUS, -y * RADIUS]);
}

function area(points) {
  let sum = 0;
  points.forEach(([x, y], i) => {
    const [nx, ny] = points[(i + 1) % points.length];
    sum += x * ny - nx * y;
  });
  return Math.abs(sum) / 2;
}

function buildSvg() {
  const rings = [];
  for (const polygon of landPolygons()) {
    for (const ring of polygon) {
      const points = nearSide(ring.map(turned));
      if (points.length < 3 || area(points) < MIN_AREA) continue;
      const simplified = simplify([...points, points[0]], TOLERANCE).slice(0, -1);
      if (simplified.length >= 3) rings.push(simplified);
    }
  }
  return [
    `<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="${-RADIUS} ${-RADIUS} ${2 * RADIUS} ${2 * RADIUS}">`,
    '<title>Daratan belahan bumi Indonesia, garis pantai Natural Earth 1:50m (domain publik)</title>',
    `<path id="land" d="${pathData(rings, true)}" fill="#e8c77e" stroke="#094047" stroke-width="0.5" fill-rule="nonzero"/>`,
    '</svg>',
    '',
  ].join('\n');
}

if (require.main === module) {
  const output = path.join(__dirname, '..', '..', 'content', 'art', 'globe-land.svg');
  fs.mkdirSync(path.dirname(output), { recursive: true });
  fs.writeFileSync(output, buildSvg());
  console.log(`${path.relative(process.cwd(), output)}: ${fs.statSync(output).size} bytes`);
}

module.exports = { buildSvg };
