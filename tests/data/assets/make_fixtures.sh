#!/usr/bin/env bash
# Regenerates the binary fixtures in this folder. Needs python3, and oggenc
# (Debian package vorbis-tools) for the Ogg file.
#   orientation_2x3.png  2 wide, 3 high, RGBA8; rows as stored in the file (top first):
#                        red, green / blue, white / black, transparent grey (128,128,128,0)
#   tone.ogg             0.25 s (5512 frames) of a 440 Hz sine at 22050 Hz, stereo:
#                        left peak 0.8, right peak 0.4
#   tone_mono.ogg        0.1 s (1600 frames) of a 660 Hz sine at 16000 Hz, mono, peak 0.5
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
# sine_ogg OUT RATE FRAMES HZ PEAK...: one channel per peak.
sine_ogg() {
  python3 - "$wav" "${@:2}" <<'PY'
import math, struct, sys, wave
rate, frames, hz = int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
peaks = [float(p) for p in sys.argv[5:]]
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(len(peaks))
    out.setsampwidth(2)
    out.setframerate(rate)
    for i in range(frames):
        s = math.sin(2 * math.pi * hz * i / rate)
        out.writeframes(b"".join(struct.pack("<h", int(s * p * 32767)) for p in peaks))
PY
  oggenc --quiet --quality 0 --discard-comments -o "$1" "$wav"
}
sine_ogg tone.ogg 22050 5512 440 0.8 0.4
sine_ogg tone_mono.ogg 16000 1600 660 0.5
