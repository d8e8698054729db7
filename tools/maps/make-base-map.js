'use strict';
// Writes indonesia-base.svg: the coastlines of Indonesia and its neighbours from Natural
// Earth's 1:50m land, with country borders and a 10-degree graticule, for the bank's pictures.
//
// Reuse: require('./make-base-map') gives the decoder's rings (landPolygons, borderLines),
// the projection (equirectangular) and the path writer (pathData) for another view.

const fs = require('fs');
const path = require('path');
const { decodeArcs, polygons, sharedArcs } = require('./topojson');

const VIEW = { west: 94, east: 142, north: 7, south: -12, width: 480 };
// Simplification tolerance and the smallest island kept, in viewBox units.
const TOLERANCE = 0.45;
const MIN_AREA = 1.5;
const FONT_SIZE = 16;
// The band below the map that holds the meridians' labels.
const LABEL_BAND = 22;

function atlas(name) {
  return JSON.parse(fs.readFileSync(require.resolve(`world-atlas/${name}`), 'utf8'));
}

// Longitude/latitude to viewBox units, north up, the same scale both ways (near the equator).
function equirectangular({ west, east, north, south, width }) {
  const scale = width / (east - west);
  const project = ([lon, lat]) => [(lon - west) * scale, (north - lat) * scale];
  return { project, scale, width, height: (north - south) * scale };
}

function landPolygons() {
  const topology = atlas('land-50m.json');
  return polygons(decodeArcs(topology), topology.objects.land);
}

function borderLines() {
  const topology = atlas('countries-50m.json');
  return sharedArcs(decodeArcs(topology), topology.objects.countries);
}

// Sutherland–Hodgman against one edge of an axis-aligned box.
function clipEdge(points, inside, cross) {
  const out = [];
  points.forEach((current, i) => {
    const previous = points[(i + points.length - 1) % points.length];
    if (inside(current)) {
      if (!inside(previous)) out.push(cross(previous, current));
      out.push(current);
    } else if (inside(previous)) {
      out.push(cross(previous, current));
    }
  });
  return out;
}

// A ring clipped to the box [x0, x1] × [y0, y1]; the box lies outside the view, so the
// edges the clip adds along it are never seen.
function clipRing(points, [x0, y0, x1, y1]) {
  const at = (a, b, t) => [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t];
  let ring = points;
  ring = clipEdge(ring, (p) => p[0] >= x0, (a, b) => at(a, b, (x0 - a[0]) / (b[0] - a[0])));
  ring = clipEdge(ring, (p) => p[0] <= x1, (a, b) => at(a, b, (x1 - a[0]) / (b[0] - a[0])));
  ring = clipEdge(ring, (p) => p[1] >= y0, (a, b) => at(a, b, (y0 - a[1]) / (b[1] - a[1])));
  ring = clipEdge(ring, (p) => p[1] <= y1, (a, b) => at(a, b, (y1 - a[1]) / (b[1] - a[1])));
  return ring;
}

// Ramer–Douglas–Peucker on an open polyline.
function simplify(points, tolerance) {
  if (points.length < 3) return points;
  const keep = new Uint8Array(points.length);
  keep[0] = keep[points.length - 1] = 1;
  const stack = [[0, points.length - 1]];
  while (stack.length) {
    const [first, last] = stack.pop();
    const [ax, ay] = points[first];
    const [bx, by] = points[last];
    const dx = bx - ax;
    const dy = by - ay;
    const length = Math.hypot(dx, dy);
    let worst = -1;
    let index = -1;
    for (let i = first + 1; i < last; i++) {
      const [px, py] = points[i];
      const distance = length ? Math.abs(dy * px - dx * py + bx * ay - by * ax) / length
        : Math.hypot(px - ax, py - ay);
      if (distance > worst) {
        worst = distance;
        index = i;
      }
    }
    if (worst > tolerance) {
      keep[index] = 1;
      stack.push([first, index], [index, last]);
    }
  }
  return points.filter((_, i) => keep[i]);
}

function area(points) {
  let sum = 0;
  points.forEach(([x, y], i) => {
    const [nx, ny] = points[(i + 1) % points.length];
    sum += x * ny - nx * y;
  });
  return Math.abs(sum) / 2;
}

const number = (value) => String(Math.round(value * 10) / 10);

// Path data with absolute coordinates rounded to 0.1 unit.
function pathData(lines, closed) {
  return lines.map((points) => 'M' + points.map(([x, y]) => `${number(x)} ${number(y)}`).join('L')
    + (closed ? 'Z' : '')).join('');
}

function buildSvg() {
  const { project, scale, width, height } = equirectangular(VIEW);
  const margin = 2 * scale;
  const box = [-margin, -margin, width + margin, height + margin];
  const rings = [];
  for (const polygon of landPolygons()) {
    for (const ring of polygon) {
      const clipped = clipRing(ring.map(project), box);
      if (clipped.length < 3 || area(clipped) < MIN_AREA) continue;
      // Close the ring for the simplifier so that its first point is an anchor both ends.
      const simplified = simplify([...clipped, clipped[0]], TOLERANCE).slice(0, -1);
      if (simplified.length >= 3) rings.push(simplified);
    }
  }
  const inView = ([x, y]) => x >= -margin && x <= width + margin && y >= -margin && y <= height + margin;
  const borders = borderLines()
    .map((line) => line.map(project))
    .filter((line) => line.some(inView))
    .map((line) => simplify(line, TOLERANCE));

  const graticule = [];
  const labels = [];
  for (let lon = Math.ceil(VIEW.west / 10) * 10; lon <= VIEW.east; lon += 10) {
    const [x] = project([lon, 0]);
    graticule.push([[x, 0], [x, height]]);
    // Centred below its meridian, or flush with the right edge where it would run off it.
    const text = `${lon}° BT`;
    const fits = x + 0.3 * FONT_SIZE * text.length <= width - 2;
    labels.push(`<text x="${number(fits ? x : width - 2)}" y="${number(height + LABEL_BAND - 5)}"`
      + ` text-anchor="${fits ? 'middle' : 'end'}">${text}</text>`);
  }
  for (let lat = Math.ceil(VIEW.south / 10) * 10; lat <= VIEW.north; lat += 10) {
    const [, y] = project([VIEW.west, lat]);
    graticule.push([[0, y], [width, y]]);
    const name = lat === 0 ? '0°' : `${Math.abs(lat)}° ${lat < 0 ? 'LS' : 'LU'}`;
    labels.push(`<text x="3" y="${number(y - 4)}">${name}</text>`);
  }

  return [
    `<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" viewBox="0 0 ${width} ${number(height + LABEL_BAND)}">`,
    '<title>Indonesia dan sekitarnya, garis pantai Natural Earth 1:50m (domain publik)</title>',
    `<rect x="0" y="0" width="${width}" height="${number(height)}" fill="#dbeefa"/>`,
    `<path id="graticule" d="${pathData(graticule, false)}" fill="none" stroke="#7fa7c4" stroke-width="0.6"/>`,
    `<path id="land" d="${pathData(rings, true)}" fill="#f3ecd2" stroke="#5a6b3a" stroke-width="0.6"/>`,
    `<path id="borders" d="${pathData(borders, false)}" fill="none" stroke="#8a6d5a" stroke-width="0.6" stroke-dasharray="2 1.5"/>`,
    // The band covers the land the clip leaves below the map's edge.
    `<rect x="0" y="${number(height)}" width="${width}" height="${LABEL_BAND}" fill="#ffffff" stroke="#7fa7c4" stroke-width="0.6"/>`,
    `<g id="graticule-labels" font-family="DejaVu Sans" font-size="${FONT_SIZE}" fill="#3d5f7a">`,
    ...labels,
    '</g>',
    '</svg>',
    '',
  ].join('\n');
}

if (require.main === module) {
  const output = path.join(__dirname, 'indonesia-base.svg');
  fs.writeFileSync(output, buildSvg());
  console.log(`${path.relative(process.cwd(), output)}: ${fs.statSync(output).size} bytes`);
}

module.exports = { VIEW, equirectangular, landPolygons, borderLines, clipRing, simplify, pathData, buildSvg };
