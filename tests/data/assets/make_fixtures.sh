#!/usr/bin/env bash
# Regenerates the binary fixtures in this folder. Needs python3, and oggenc
# (Debian package vorbis-tools) for the Ogg file.
#   orientation_2x3.png  2 wide, 3 high, RGBA8; rows as stored in the file (top first):
#                        red, green / blue, white / black, transparent grey (128,128,128,0)
#   tone.ogg             0.25 s (5512 frames) of a 440 Hz sine at 22050 Hz, stereo:
#                        left peak 0.8, right peak 0.4
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

python3 - <<'PY'
import struct, zlib
rows = [[(255, 0, 0, 255), (0, 255, 0, 255)],
        [(0, 0, 255, 255), (255, 255, 255, 255)],
        [(0, 0, 0, 255), (128, 128, 128, 0)]]
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 3, 8, 6, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
open("orientation_2x3.png", "wb").write(png)
PY

wav=$(mktemp --suffix=.wav)
trap 'rm -f "$wav"' EXIT
python3 - "$wav" <<'PY'
import math, struct, sys, wave
rate, frames = 22050, 5512
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(2)
    out.setsampwidth(2)
    out.setframerate(rate)
    for i in range(frames):
        s = math.sin(2 * math.pi * 440 * i / rate)
        out.writeframes(struct.pack("<hh", int(s * 0.8 * 32767), int(s * 0.4 * 32767)))
PY
oggenc --quiet --quality 0 --discard-comments -o tone.ogg "$wav"
