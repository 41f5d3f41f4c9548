#!/usr/bin/env python3
"""Writes the build-mode city: each building's voxel model (content/Voxels/), its finished model
(content/Prefabs/Models/Build/) and the scene that holds all five with their streets, trees and
props (content/Scenes/Build_City.json).

A building is a list of shapes (boxes, possibly turned about y, and spheres) with a colour each.
The finished model draws the shapes; the voxel model samples them on a grid of one unit, keeping
the cubes that can be seen from outside. Run it from the repository root after changing a shape.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")


def box(c, s, col, ry=0):
    return {"t": "box", "c": c, "s": s, "col": col, "ry": ry}


def sph(c, r, col):
    return {"t": "sph", "c": c, "r": r, "col": col}


def octo(cx, y0, y1, cz, w, col):
    """An eight-sided prism: a box and the same box turned by 45 degrees."""
    c = [cx, (y0 + y1) / 2, cz]
    s = [w, y1 - y0, w * 0.83]
    return [box(c, [w, y1 - y0, w * 0.83], col), box(c, [w * 0.83, y1 - y0, w], col),
            box(c, [w * 0.85, y1 - y0, w * 0.85], col, 45)]


def inside(shape, p):
    if shape["t"] == "sph":
        return sum((p[i] - shape["c"][i]) ** 2 for i in range(3)) <= shape["r"] ** 2
    dx, dy, dz = (p[i] - shape["c"][i] for i in range(3))
    a = math.radians(shape["ry"])
    lx = dx * math.cos(a) - dz * math.sin(a)
    lz = dx * math.sin(a) + dz * math.cos(a)
    s = shape["s"]
    return abs(lx) <= s[0] / 2 and abs(dy) <= s[1] / 2 and abs(lz) <= s[2] / 2


WHITE, RED, CREAM, DARK = "#f4f1ea", "#d9443a", "#f1dfb8", "#3a3f4b"


def lighthouse():
    s = [box([0, 1, 0], [10, 2, 10], "#9aa3ad"), box([0, 2.5, 0], [7, 1, 7], "#b7bec6")]
    for i in range(6):
        y0 = 3 + i * 3
        w = 5.6 - i * 0.35
        s += octo(0, y0, y0 + 3, 0, w, RED if i % 2 == 0 else WHITE)
    s += octo(0, 21, 22, 0, 5.6, DARK)
    s += octo(0, 22, 25, 0, 3.4, "#ffd54a")
    s += [sph([0, 25.5, 0], 2.2, RED), box([0, 27.5, 0], [0.8, 2, 0.8], DARK)]
    s += [box([0, 4, -2.8], [1.6, 2.4, 1], "#3b6ea8"), box([0, 10, -2.5], [1, 1.6, 1], "#3b6ea8"),
          box([0, 16, -2.2], [1, 1.6, 1], "#3b6ea8")]
    return s


def windmill():
    s = [box([0, 0.5, 0], [12, 1, 12], "#c9b48a")]
    for i in range(5):
        y0 = 1 + i * 3.2
        s += octo(0, y0, y0 + 3.2, 0, 9 - i * 0.9, CREAM if i % 2 == 0 else "#e8cf9c")
    s += [box([0, 18, 0], [5.4, 2.4, 5.4], "#8a3b2e"), box([0, 19.6, 0], [3.6, 1.2, 3.6], "#8a3b2e"),
          box([0, 2.6, -4.2], [2, 3.2, 1], "#6b4426"), box([-2.2, 7, -3.4], [1.2, 1.2, 1], "#5d8fd0"),
          box([2.2, 11, -2.8], [1.2, 1.2, 1], "#5d8fd0"), box([0, 17, -3.6], [1.4, 1.4, 1.4], DARK)]
    for ang in (45, 135):
        a = math.radians(ang)
        for sign in (1, -1):
            for k in range(1, 8):
                x = sign * math.cos(a) * k * 1.2
                y = 17 + sign * math.sin(a) * k * 1.2
                s.append(box([x, y, -4.6], [1.6, 1.6, 1], "#7a4b2a" if k < 3 else WHITE))
    return s


def clocktower():
    brick, stone, roof = "#b5523b", "#e4d6bd", "#3f8f6b"
    s = [box([0, 1, 0], [12, 2, 12], stone), box([0, 10, 0], [9, 16, 9], brick),
         box([0, 18.5, 0], [10, 1, 10], stone), box([0, 22, 0], [9, 6, 9], stone)]
    for y in (5, 9, 13):
        for x in (-2.5, 2.5):
            s.append(box([x, y, -4.5], [1.2, 2, 1], "#4a6fa5"))
            s.append(box([x, y, 4.5], [1.2, 2, 1], "#4a6fa5"))
            s.append(box([-4.5, y, x], [1, 2, 1.2], "#4a6fa5"))
            s.append(box([4.5, y, x], [1, 2, 1.2], "#4a6fa5"))
    for c in ([0, 22, -4.6], [0, 22, 4.6]):
        s.append(box(c, [5, 5, 1], WHITE))
    for c in ([-4.6, 22, 0], [4.6, 22, 0]):
        s.append(box(c, [1, 5, 5], WHITE))
    s += [box([0, 23, -5], [0.8, 2.6, 1], DARK), box([1, 22, -5], [2.2, 0.8, 1], DARK),
          box([0, 22, -5], [1, 1, 1], "#d9a521")]
    for i in range(6):
        w = 9 - i * 1.5
        s.append(box([0, 26 + i, 0], [w, 1, w], roof))
    s += [box([0, 32.5, 0], [0.8, 2, 0.8], "#d9a521"), box([0, 2.5, -6], [3, 3, 1], "#6b4426")]
    return s


def castle():
    wall, stone, roof, flag = "#cfc6b4", "#a99f8c", "#3f6fcf", "#e2473b"
    s = [box([0, 0.5, 0], [24, 1, 20], "#8c8c80")]
    s += [box([0, 4, -9], [20, 6, 2], wall), box([0, 4, 9], [20, 6, 2], wall),
          box([-11, 4, 0], [2, 6, 16], wall), box([11, 4, 0], [2, 6, 16], wall)]
    for x in range(-9, 10, 2):
        s += [box([x, 7.5, -9], [1, 1, 2], stone), box([x, 7.5, 9], [1, 1, 2], stone)]
    for z in range(-7, 8, 2):
        s += [box([-11, 7.5, z], [2, 1, 1], stone), box([11, 7.5, z], [2, 1, 1], stone)]
    s += [box([0, 3, -9.5], [4, 4, 2], "#5a3a22")]
    for cx, cz in ((-11, -9), (11, -9), (-11, 9), (11, 9)):
        s += octo(cx, 1, 11, cz, 5, stone)
        for i in range(4):
            w = 5.6 - i * 1.4
            s.append(box([cx, 11.5 + i, cz], [w, 1, w], roof))
        s.append(box([cx, 16, cz], [0.6, 1.6, 0.6], flag))
    s += [box([0, 8, 2], [10, 14, 8], wall), box([0, 15.5, 2], [11, 1, 9], stone)]
    for i in range(4):
        w = 10 - i * 2.4
        s.append(box([0, 16.5 + i, 2], [w, 1, w * 0.8], roof))
    for x in (-3, 0, 3):
        s.append(box([x, 11, -2.2], [1, 2, 1], "#f6d35a"))
    return s


def skyscraper():
    glass, band, top = "#4aa3df", "#eef3f7", "#2d5f8f"
    s = [box([0, 1, 0], [18, 2, 18], "#b8c0c8")]
    y = 2
    for w, h in ((16, 14), (14, 12), (11, 10), (8, 6)):
        s.append(box([0, y + h / 2, 0], [w, h, w], glass))
        for k in range(0, h, 2):
            s.append(box([0, y + k + 0.5, 0], [w + 0.2, 1, w + 0.2], band))
        s.append(box([0, y + h + 0.5, 0], [w + 1, 1, w + 1], top))
        y += h + 1
    s += [box([0, y + 3, 0], [1, 6, 1], "#c9ced4"), box([0, y + 6.5, 0], [1.2, 1, 1.2], "#ff5a4a"),
          box([0, 3.5, -8.2], [4, 3, 1], "#ffd54a")]
    return s


BUILDINGS = [
    (1, "Lighthouse", lighthouse, [-48, 0, 6]),
    (2, "Windmill", windmill, [-24, 0, 26]),
    (3, "ClockTower", clocktower, [0, 0, 6]),
    (4, "Castle", castle, [26, 0, 28]),
    (5, "Skyscraper", skyscraper, [52, 0, 6]),
]


def voxelize(shapes):
    lo = [min(math.floor((sh["c"][i] - (sh["r"] if sh["t"] == "sph" else max(sh["s"]))) ) for sh in shapes) for i in range(3)]
    hi = [max(math.ceil((sh["c"][i] + (sh["r"] if sh["t"] == "sph" else max(sh["s"]))) ) for sh in shapes) for i in range(3)]
    lo[1] = max(lo[1], 0)
    grid = {}
    for x in range(lo[0], hi[0] + 1):
        for y in range(lo[1], hi[1] + 1):
            for z in range(lo[2], hi[2] + 1):
                p = (x, y + 0.5, z)
                col = None
                for sh in shapes:
                    if inside(sh, p):
                        col = sh["col"]
                if col:
                    grid[(x, y, z)] = col
    surface = {}
    for (x, y, z), col in grid.items():
        if any((x + dx, y + dy, z + dz) not in grid
               for dx, dy, dz in ((1, 0, 0), (-1, 0, 0), (0, 1, 0), (0, -1, 0), (0, 0, 1), (0, 0, -1))
               if (x + dx, y + dy, z + dz)[1] >= 0):
            surface[(x, y, z)] = col
    return surface


def node(name, pos, scale, color, mesh="Builtin/Cube", ry=0):
    n = {"name": name, "position": [round(v, 3) for v in pos]}
    if ry:
        n["rotation"] = [0, ry, 0]
    n["scale"] = [round(v, 3) for v in scale]
    n["components"] = [{"type": "MeshRenderer", "mesh": mesh, "color": color}]
    return n


def finished(name, shapes):
    kids = []
    for i, sh in enumerate(shapes):
        if sh["t"] == "sph":
            r = sh["r"] * 2
            kids.append(node(f"Part {i}", sh["c"], [r, r, r], sh["col"], "Builtin/Sphere"))
        else:
            kids.append(node(f"Part {i}", sh["c"], sh["s"], sh["col"], ry=sh["ry"]))
    return {"name": name, "children": kids}


def write(path, data, compact_rows=None):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        if compact_rows:
            f.write(compact_rows(data))
        else:
            json.dump(data, f, indent=1)
            f.write("\n")


def voxel_file(surface):
    palette = sorted(set(surface.values()))
    index = {c: i for i, c in enumerate(palette)}
    rows = [f"[{x}, {y}, {z}, {index[c]}]" for (x, y, z), c in sorted(surface.items(), key=lambda kv: (kv[0][1], kv[0][0], kv[0][2]))]
    text = "{\n \"palette\": " + json.dumps(palette) + ",\n \"voxels\": [\n"
    per = 8
    lines = [", ".join(rows[i:i + per]) for i in range(0, len(rows), per)]
    text += ",\n".join("  " + l for l in lines) + "\n ]\n}\n"
    return text


# Streets, trees and props around each lot, dropped in group by group.
def tree(name, x, z, h, col):
    return {"name": name, "position": [x, 0, z], "children": [
        node("Trunk", [0, h / 2, 0], [0.6, h, 0.6], "#7a5a3c"),
        node("Crown", [0, h + 1, 0], [2.4, 2.4, 2.4], col, "Builtin/Sphere")]}


def lamp(name, x, z):
    return {"name": name, "position": [x, 0, z], "children": [
        node("Pole", [0, 1.6, 0], [0.2, 3.2, 0.2], "#3a3f4b"),
        node("Light", [0, 3.3, 0], [0.6, 0.4, 0.6], "#ffe27a")]}


def car(name, x, z, ry, col):
    return {"name": name, "position": [x, 0, z], "rotation": [0, ry, 0], "children": [
        node("Body", [0, 0.45, 0], [1.8, 0.6, 3.8], col),
        node("Cabin", [0, 0.95, -0.2], [1.5, 0.5, 2.0], "#dfe8f0")]}


def bench(name, x, z):
    return {"name": name, "position": [x, 0, z], "children": [
        node("Seat", [0, 0.5, 0], [2, 0.2, 0.7], "#b07a48"),
        node("Legs", [0, 0.2, 0], [1.8, 0.4, 0.5], "#3a3f4b")]}


def flowers(name, x, z, col):
    return {"name": name, "position": [x, 0, z], "children": [
        node("Bed", [0, 0.2, 0], [3, 0.4, 1.2], "#8a6a4a"),
        node("Bloom", [0, 0.55, 0], [2.6, 0.4, 0.9], col)]}


TREE_COLS = ["#5e9c4a", "#6aa856", "#4f8f41", "#7bb661"]
CAR_COLS = ["#e0483b", "#3b7be0", "#f2c230", "#2fb58c", "#9b59d0"]
FLOWER_COLS = ["#ff7aa8", "#ffd54a", "#b98cff", "#ff9a4a", "#6fd0ff"]


def groups(bid, lot):
    lx, _, lz = lot
    gid = f"b{bid}"
    street = [node(f"Paving {i}", [lx + dx, 0.05, lz - 12], [5.6, 0.1, 4], "#d8d2c4") for i, dx in enumerate((-10, -5, 0, 5, 10))]
    street += [node(f"Path {i}", [lx - 10 + 5 * i, 0.05, lz + 12], [4.6, 0.1, 3], "#e3dccb") for i in range(5)]
    trees = [tree(f"Tree {i}", lx + x, lz + z, 1.6 + 0.3 * (i % 3), TREE_COLS[(i + bid) % 4])
             for i, (x, z) in enumerate(((-11, -6), (11, -6), (-11, 8), (11, 8), (-7, 13), (7, 13)))]
    props = [lamp("Lamp 0", lx - 8, lz - 14.5), lamp("Lamp 1", lx + 8, lz - 14.5),
             bench("Bench 0", lx - 4, lz + 14), bench("Bench 1", lx + 4, lz + 14),
             flowers("Flowers 0", lx - 12, lz + 1, FLOWER_COLS[bid % 5]),
             flowers("Flowers 1", lx + 12, lz + 1, FLOWER_COLS[(bid + 2) % 5]),
             car("Car 0", lx - 5, lz - 19, 90, CAR_COLS[bid % 5]), car("Car 1", lx + 7, lz - 21, -90, CAR_COLS[(bid + 2) % 5])]
    out = []
    for gname, items in (("Street", street), ("Trees", trees), ("Props", props)):
        for i, it in enumerate(items):
            it["id"] = f"{gid}{gname.lower()}{i}"
        out.append({"name": f"Blocks {gname}", "id": f"{gid}{gname.lower()}",
                    "components": [{"type": "BuildingAnimGroup",
                                    "_animList": [f"@{gid}{gname.lower()}{i}" for i in range(len(items))]}],
                    "children": items})
    return out


def top(shapes):
    return max(sh["c"][1] + (sh["r"] if sh["t"] == "sph" else sh["s"][1] / 2) for sh in shapes)


def scene(counts):
    objs = [
        {"name": "Sun", "rotation": [50, -35, 0], "components": [
            {"type": "Light", "color": "#fff1d6", "intensity": 1.1, "shadows": True, "shadowDistance": 140}]},
        {"name": "Sky", "components": [{"type": "Sky"}]},
        {"name": "CityCamera", "tag": "MainCamera", "position": [-48, 34, -30], "rotation": [38, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 50, "farClipPlane": 600, "nearClipPlane": 0.3},
                        {"type": "CameraMove", "_zoomSpeed": 1, "_camHeightRange": [12, 80], "_touchMoveSpeed": 2,
                         "_touchZoomSpeed": 3, "_wheelPixels": 240}]},
    ]
    env = [node("Ground", [0, -0.5, 16], [190, 1, 120], "#8fc46e"),
           node("Avenue", [0, 0.02, -10], [190, 0.04, 9], "#6d7278")]
    for i in range(19):
        env.append(node(f"Stripe {i}", [-90 + i * 10, 0.05, -10], [3.2, 0.02, 0.35], "#f3f1e8"))
    for i, x in enumerate((-36, -12, 14, 40)):
        env.append(node(f"Cross Street {i}", [x, 0.02, 24], [7, 0.04, 60], "#6d7278"))
    for i, (x, z, w, h, d, col) in enumerate(((-80, 30, 12, 7, 12, "#e8dcc0"), (-66, 46, 10, 9, 10, "#d9c7a6"),
                                              (80, 30, 12, 8, 12, "#efe5cf"), (68, 48, 10, 6, 10, "#cbb596"),
                                              (-4, 50, 14, 6, 9, "#e8dcc0"), (40, 58, 10, 10, 10, "#d9c7a6"),
                                              (-40, 58, 12, 7, 10, "#efe5cf"))):
        env.append({"name": f"Block {i}", "position": [x, 0, z], "children": [
            node("Walls", [0, h / 2, 0], [w, h, d], col), node("Roof", [0, h + 0.15, 0], [w + 0.4, 0.3, d + 0.4], "#6b7b8c"),
            node("Windows", [0, h * 0.55, -d / 2 - 0.02], [w * 0.8, h * 0.45, 0.04], "#8fb4d6")]})
    objs.append({"name": "Env", "children": env})
    for bid, name, fn, lot in BUILDINGS:
        gid = f"b{bid}"
        objs.append({
            "name": f"Building {name}", "id": gid, "position": lot, "layer": "Building",
            "components": [{"type": "VoxelBuilding", "_creater": f"@{gid}cubes", "_buildingId": bid,
                            "_singleModel": f"@{gid}model", "_apartModel": f"@{gid}cubes",
                            "_centerTrans": f"@{gid}centre",
                            "_animGroupList": [f"@{gid}street", f"@{gid}trees", f"@{gid}props"]}],
            "children": [
                {"name": "Model", "id": f"{gid}model", "template": f"Prefabs/Models/Build/{name}"},
                {"name": "Cubes", "id": f"{gid}cubes", "position": [0, 0.5, 0],
                 "components": [{"type": "VoxelCubeCreater", "_voxelStructure": f"Voxels/{name}"}]},
                {"name": "Centre", "id": f"{gid}centre", "position": [0, round(top(fn()) * 0.45, 1), 0]},
                {"name": "Plot", "children": [node("Lot", [0, 0.03, 0], [30, 0.06, 26], "#b5dc8e")]}]})
        objs.append({"name": f"Blocks {name}", "children": groups(bid, [0, 0, 0]), "position": lot})
    return {"objects": objs}


# Portraits: the finished model's shapes drawn from the front left, lit from the upper left.
def shade(hexcol, k):
    r, g, b = (int(hexcol[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(v * k))) for v in (r, g, b))


def project(p):
    a = math.radians(35)
    x = p[0] * math.cos(a) + p[2] * math.sin(a)
    depth = -p[0] * math.sin(a) + p[2] * math.cos(a)
    y = -p[1] + depth * 0.35
    return x, y, depth - p[1] * 0.01


def faces(sh):
    if sh["t"] == "sph":
        return []
    cx, cy, cz = sh["c"]
    sx, sy, sz = (v / 2 for v in sh["s"])
    a = math.radians(sh["ry"])

    def corner(dx, dz, dy):
        x = dx * math.cos(a) + dz * math.sin(a)
        z = -dx * math.sin(a) + dz * math.cos(a)
        return (cx + x, cy + dy, cz + z)

    quads = {
        "top": [corner(-sx, -sz, sy), corner(sx, -sz, sy), corner(sx, sz, sy), corner(-sx, sz, sy)],
        "front": [corner(-sx, -sz, -sy), corner(sx, -sz, -sy), corner(sx, -sz, sy), corner(-sx, -sz, sy)],
        "left": [corner(-sx, sz, -sy), corner(-sx, -sz, -sy), corner(-sx, -sz, sy), corner(-sx, sz, sy)],
        "right": [corner(sx, -sz, -sy), corner(sx, sz, -sy), corner(sx, sz, sy), corner(sx, -sz, sy)],
        "back": [corner(sx, sz, -sy), corner(-sx, sz, -sy), corner(-sx, sz, sy), corner(sx, sz, sy)],
    }
    light = {"top": 1.12, "front": 0.95, "left": 1.0, "right": 0.78, "back": 0.7}
    out = []
    for k, q in quads.items():
        pts = [project(p) for p in q]
        area = sum(pts[i][0] * pts[(i + 1) % 4][1] - pts[(i + 1) % 4][0] * pts[i][1] for i in range(4))
        if area < 0:
            continue
        depth = sum(p[2] for p in pts) / 4
        out.append((depth, pts, shade(sh["col"], light[k])))
    return out


def sphere_face(sh):
    x, y, d = project(sh["c"])
    return (d - sh["r"], sh, x, y)


def portrait_items(shapes):
    items = []
    for sh in shapes:
        if sh["t"] == "sph":
            d, _, x, y = sphere_face(sh)
            items.append((d, ("circle", x, y, sh["r"], sh["col"])))
        else:
            for depth, pts, col in faces(sh):
                items.append((depth, ("poly", pts, col)))
    items.sort(key=lambda it: -it[0])
    xs, ys = [], []
    for _, it in items:
        if it[0] == "poly":
            xs += [p[0] for p in it[1]]
            ys += [p[1] for p in it[1]]
        else:
            xs += [it[1] - it[3], it[1] + it[3]]
            ys += [it[2] - it[3], it[2] + it[3]]
    return items, (min(xs), min(ys), max(xs), max(ys))


def draw(items, box, size, ox, oy):
    x0, y0, x1, y1 = box
    k = size / max(x1 - x0, y1 - y0)
    cx = ox + (size - (x1 - x0) * k) / 2
    cy = oy + (size - (y1 - y0) * k) / 2
    out = []
    for _, it in items:
        if it[0] == "poly":
            pts = " ".join("%.1f,%.1f" % (cx + (p[0] - x0) * k, cy + (p[1] - y0) * k) for p in it[1])
            out.append(f'<polygon points="{pts}" fill="{it[2]}" stroke="{shade(it[2], 0.8)}" stroke-width="0.6" stroke-linejoin="round"/>')
        else:
            out.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (cx + (it[1] - x0) * k, cy + (it[2] - y0) * k, it[3] * k, it[4]))
    return out


def portrait(shapes, bg):
    items, bbox = portrait_items(shapes)
    body = draw(items, bbox, 208, 24, 20)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 256 256">\n'
            f'  <rect x="8" y="8" width="240" height="240" rx="36" fill="{bg}"/>\n'
            '  <ellipse cx="128" cy="222" rx="92" ry="16" fill="#000000" fill-opacity="0.12"/>\n  '
            + "\n  ".join(body) + "\n</svg>\n")


def portrait_all(all_shapes):
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 256 256">',
           '  <rect x="8" y="8" width="240" height="240" rx="36" fill="#ffe9a8"/>']
    spots = ((16, 20, 96), (144, 20, 96), (80, 72, 96), (16, 140, 96), (144, 140, 96))
    for shapes, (ox, oy, size) in zip(all_shapes, spots):
        items, bbox = portrait_items(shapes)
        out += ["  " + d for d in draw(items, bbox, size, ox, oy)]
    out.append("</svg>\n")
    return "\n".join(out)


BACKGROUNDS = ["#bfe6ff", "#d8f2c4", "#ffe0c2", "#e3dcff", "#c9f0ee"]


def main():
    counts = {}
    for bid, name, fn, lot in BUILDINGS:
        shapes = fn()
        surface = voxelize(shapes)
        counts[name] = len(surface)
        write(f"Voxels/{name}.json", surface, voxel_file)
        write(f"Prefabs/Models/Build/{name}.json", finished(name, shapes))
    write("Scenes/Build_City.json", scene(counts))
    icons = ["building_lighthouse", "building_windmill", "building_clocktower", "building_castle", "building_skyscraper"]
    for (bid, name, fn, lot), icon, bg in zip(BUILDINGS, icons, BACKGROUNDS):
        write(f"Textures/buildingIcon/{icon}.svg", portrait(fn(), bg), lambda t: t)
    write("Textures/buildingIcon/buildingIcon_all.svg", portrait_all([b[2]() for b in BUILDINGS]), lambda t: t)
    for k, v in counts.items():
        print(f"{k}: {v} cubes")


if __name__ == "__main__":
    main()
