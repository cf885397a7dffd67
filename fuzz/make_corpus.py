#!/usr/bin/env python3
"""Writes the inputs that the fuzz targets begin from: corpus/stream and corpus/match.

Each is a message or a few as a match server sends them, encoded by hand, so that the fuzzer
starts from well-formed envelopes and payloads of every kind and mutates them from there.
"""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent


def varint(value):
    value &= (1 << 64) - 1
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def number(field, value):
    return varint(field << 3) + varint(value)


def real(field, value):
    return varint(field << 3 | 5) + struct.pack("<f", value)


def nested(field, body):
    if isinstance(body, str):
        body = body.encode()
    return varint(field << 3 | 2) + varint(len(body)) + body


def vector(field, x, y):
    return nested(field, real(1, x) + real(2, y))


def player(pid, team, name="Pip", bot=False):
    return number(1, pid) + nested(2, name) + nested(4, "Tumbo") + number(6, team) + number(7, bot)


def state(pid, orbs=1, events=()):
    body = number(1, pid) + nested(2, vector(2, pid, 1) + vector(3, 1, 0))
    body += number(4, orbs) + real(5, 80) + real(6, 100)
    if events:
        body += nested(3, b"".join(varint(code) for code in events))
    return body


# The payloads of a match in play, by the response type and the fuzz target's type index.
MATCH = [
    (1003, 0, number(2, 1)),
    (1006, 1, number(1, 1_798_520_000_000)),
    (1100, 2, number(2, 1) + nested(3, "Tumbo") + vector(4, 3, 4) + nested(5, "Tumbo")),
    (1101, 3, number(1, 7) + nested(2, state(0, 3, (1, 2, 7))) + nested(2, state(1, 12))),
    (1102, 4, number(2, 3)),
    (1103, 5, number(1, 7) + nested(2, number(1, 5) + vector(2, 0, 0) + vector(3, 2, 2) + real(4, 0.5))),
    (1104, 6, number(2, 0) + number(3, 5)),
    (1105, 7, number(2, 1) + number(3, 1) + vector(4, 1, 0) + vector(5, 3, 3)),
    (1106, 8, nested(2, vector(2, 0, 0) + vector(3, 1, 0) + real(4, 8) + real(5, 1) + number(6, 1) + number(7, 2))),
    (1107, 9, number(2, 1) + vector(4, 2, 2)),
    (1108, 10, number(2, 0) + number(3, 1) + number(4, 1) + number(5, 1) + real(6, 25)),
    (1109, 11, number(2, 1) + vector(3, 1, 0) + real(4, 0.4) + number(5, 1)),
    (1110, 12, nested(2, number(1, 9) + vector(3, 1, 1) + real(4, 0.3) + number(5, 2))),
    (1111, 13, number(2, 1) + number(3, 9)),
    (1112, 14, number(2, 1)),
    (1113, 15, real(2, 12.5) + real(3, 4)),
    (1114, 16, number(2, 0) + number(3, 9) + real(4, 20)),
    (1115, 17, nested(2, number(1, 1) + number(2, 2) + real(3, 0.5) + number(4, 1))),
    (1116, 18, nested(2, nested(1, b"\x00\x01\x02") + nested(2, b"\x03\x01\x00"))),
    (1117, 19, nested(1, b"\x02\x00\x01") + nested(2, b"\x00\x00\x00")),
    (1118, 20, number(2, 0) + nested(3, "Happy")),
]

# Answers and lobby messages, for the stream alone.
LOBBY = [
    (0, b""),
    (1, number(1, 0)),
    (1000, number(1, 0) + number(2, 1_798_520_000_000) + number(4, 0) + nested(6, "m")
     + number(7, 0) + nested(10, player(0, 0)) + nested(10, player(1, 1, "Bot", True)) + number(12, 3)),
    (1001, nested(1, player(2, 0, "Nu\x1b[2Jll\n")) + number(2, 1) + number(3, 0)),
    (1002, number(1, 4)),
    (1004, nested(1, player(0, 0) + number(5, 1))),
    (1005, nested(1, "map") + number(2, 0)),
    (1007, nested(1, "party") + number(2, 1)),
]


def frame(kind, data):
    envelope = number(1, 1 if kind >= 1000 else 0) + number(2, kind) if kind else b""
    if kind:
        envelope += nested(3, data)
    return varint(len(envelope)) + envelope


def write(folder, name, data):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def main():
    stream = HERE / "corpus" / "stream"
    match = HERE / "corpus" / "match"
    for kind, data in LOBBY:
        write(stream, f"{kind}", frame(kind, data))
    for kind, index, data in MATCH:
        write(stream, f"{kind}", frame(kind, data))
        write(match, f"{kind}", bytes([index, len(data)]) + data)
    # A whole exchange in one read, the last frame cut short.
    everything = b"".join(frame(kind, data) for kind, _, data in MATCH)
    write(stream, "all", everything + frame(1000, LOBBY[2][1])[:9])
    write(match, "all", b"".join(bytes([index, len(data)]) + data for _, index, data in MATCH[1:]))


if __name__ == "__main__":
    main()
