'use strict';
// Decodes a quantised TopoJSON topology into plain longitude/latitude rings.

// Every arc as a list of [longitude, latitude]: the positions are delta-encoded integers,
// scaled and translated by the topology's transform.
function decodeArcs(topology) {
  const [sx, sy] = topology.transform ? topology.transform.scale : [1, 1];
  const [tx, ty] = topology.transform ? topology.transform.translate : [0, 0];
  const quantised = Boolean(topology.transform);
  return topology.arcs.map((arc) => {
    let x = 0;
    let y = 0;
    return arc.map(([dx, dy]) => {
      if (quantised) {
        x += dx;
        y += dy;
      } else {
        x = dx;
        y = dy;
      }
      return [x * sx + tx, y * sy + ty];
    });
  });
}

// One ring from its arc indices; a negative index ~i is arc i walked backwards.
function ring(arcs, indices) {
  const points = [];
  for (const index of indices) {
    const arc = index >= 0 ? arcs[index] : arcs[~index].slice().reverse();
    // Consecutive arcs share their joining point.
    points.push(...(points.length ? arc.slice(1) : arc));
  }
  return points;
}

// The polygons of one geometry: each a list of rings, the first the outer one.
function polygons(arcs, geometry) {
  switch (geometry.type) {
    case 'Polygon':
      return [geometry.arcs.map((r) => ring(arcs, r))];
    case 'MultiPolygon':
      return geometry.arcs.map((polygon) => polygon.map((r) => ring(arcs, r)));
    case 'GeometryCollection':
      return geometry.geometries.flatMap((g) => polygons(arcs, g));
    default:
      return [];
  }
}

// Arcs that separate two different geometries of a collection: land borders between countries.
function sharedArcs(arcs, collection) {
  const owners = new Map();
  const note = (indices, owner) => {
    for (const index of indices) {
      const arc = index >= 0 ? index : ~index;
      if (!owners.has(arc)) owners.set(arc, new Set());
      owners.get(arc).add(owner);
    }
  };
  collection.geometries.forEach((geometry, owner) => {
    if (geometry.type === 'Polygon') geometry.arcs.forEach((r) => note(r, owner));
    if (geometry.type === 'MultiPolygon') geometry.arcs.forEach((p) => p.forEach((r) => note(r, owner)));
  });
  return [...owners].filter(([, set]) => set.size > 1).map(([arc]) => arcs[arc]);
}

module.exports = { decodeArcs, polygons, sharedArcs };
