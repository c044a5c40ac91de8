#!/usr/bin/env python3
"""Packs the public-domain MICRO WORLD DATA BANK II outlines (Debian's marble-data) into the
map view's base layer file.

Output, little endian: b"QMBM", uint32 line count, then per line uint8 kind, uint32 point count and
that many (int16 latitude, int16 longitude) pairs in minutes of arc. Longitudes are unwrapped so a
line never jumps across the antimeridian; outlines that go round a pole are closed through it.
"""
import struct
import sys
from pathlib import Path

LAND, LAKE, BORDER, STATE_BORDER = 0, 1, 2, 3
SOURCES = [("PCOAST.PNT", LAND), ("PISLAND.PNT", LAND), ("PLAKE.PNT", LAKE),
           ("PDIFFBORDER.PNT", BORDER), ("PUSA48.DIFF.PNT", STATE_BORDER)]
FULL_TURN = 360 * 60


def read_lines(path):
    data = path.read_bytes()
    count = len(data) // 6
    values = struct.unpack("<%dh" % (3 * count), data[:6 * count])
    lines = []
    for i in range(count):
        header, lat, lon = values[3 * i:3 * i + 3]
        if header > 5 or not lines:
            lines.append([])
        lines[-1].append((lat, lon))
    return lines


def unwrapped(line):
    out = [line[0]]
    shift = 0
    for (lat, lon), (_, previous) in zip(line[1:], line):
        if lon - previous > FULL_TURN // 2:
            shift -= FULL_TURN
        elif previous - lon > FULL_TURN // 2:
            shift += FULL_TURN
        out.append((lat, lon + shift))
    return out


def closed_round_pole(line):
    turn = line[-1][1] - line[0][1]
    if abs(turn) < FULL_TURN // 2:
        return line
    pole = -90 * 60 if sum(lat for lat, _ in line) < 0 else 90 * 60
    return line + [(pole, line[-1][1]), (pole, line[0][1])]


def main():
    source_dir, output = Path(sys.argv[1]), Path(sys.argv[2])
    records = []
    for name, kind in SOURCES:
        for line in read_lines(source_dir / name):
            if len(line) < 2:
                continue
            line = unwrapped(line)
            if kind in (LAND, LAKE):
                line = closed_round_pole(line)
            records.append(struct.pack("<BI", kind, len(line)) +
                           b"".join(struct.pack("<hh", lat, lon) for lat, lon in line))
    output.parent.mkdir(parents=True, exist_ok=True)
    temporary = output.with_suffix(".tmp")
    temporary.write_bytes(b"QMBM" + struct.pack("<I", len(records)) + b"".join(records))
    temporary.replace(output)


if __name__ == "__main__":
    main()
