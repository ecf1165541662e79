#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes the scenery library fixtures of this folder. Run it from here: python3 make_libraries.py"""
import struct


def library(title, description, old_list, records, tail, order=None, marker=1, junk=False):
    """A library image. `order` lists the parts in the order they are laid out."""
    parts = {
        "title": title + b"\0",
        "description": description + b"\0",
        "fixed": bytes([1, 0, 3, 0, 4, 0, 0, 0]),
        "old": old_list + b"\0\0" if old_list else b"\0",
        "areas": b"".join(bytes([marker, a, s]) + t + b"\0" + n + b"\0" for a, s, t, n in records) + b"\0",
        "tail": tail + b"\0\0" if tail else b"\0",
    }
    words = {"title": 4, "description": 6, "fixed": 8, "areas": 10, "tail": 12, "old": 14}
    header = bytearray(36)
    header[2:4] = b"MR"
    header[32] = 0x76
    if junk:
        header[16:32] = bytes(range(1, 17))
    body = b""
    for name in order or ["title", "description", "fixed", "old", "areas", "tail"]:
        struct.pack_into("<H", header, words[name], 36 + len(body))
        body += parts[name]
    struct.pack_into("<H", header, 0, 36 + len(body))
    return bytes(header) + body


SAMPLE_AREAS = [
    (0, 3, b"SCENERY\\DEFAULT", b"Default Scenery"),
    (0, 1, b"SCENERY\\CHICAGO", b"Chicago"),
    (2, 1, b"SCENERY\\SEATTLE", b"Seattle"),
    (0, 0, b"SCENERY\\HAWAII", b"Hawaii"),
    (1, 1, b"SCENERY\\TOKYO", "東京 Tokyo".encode("cp932")),
    (0, 2, b"SCENERY\\PARIS", b"Paris"),
    (0, 0, b"SCENERY\\OSAKA", "大阪 Osaka".encode("cp932")),
]
SAMPLE = library(b"Orvik sample scenery", b"Sample library\r\nfor the tests",
                 b"OLD\0LIST\x01", SAMPLE_AREAS, b"TAIL\0\x05BLOCK")

FILES = {
    # The sample simulator's library: default, available, sleeping and double-byte titles.
    "world.vis": SAMPLE,
    "seeds/empty.vis": library(b"", b"", b"", [], b""),
    "seeds/sample.vis": SAMPLE,
    # Parts in another order, a record marker of 2, odd bytes in the header.
    "seeds/odd-layout.vis": library(b"Odd", b"", b"o\0l", SAMPLE_AREAS[:3], b"t",
                                    order=["tail", "areas", "old", "fixed", "description", "title"],
                                    marker=2, junk=True),
    # Two areas of one title.
    "seeds/same-title.vis": library(b"", b"", b"", [(0, 1, b"A", b"Twin"), (0, 0, b"B", b"Twin")], b""),
}

# The largest library there is: a tail block fills it to 30720 bytes. An empty tail is
# one zero byte; a tail of n bytes takes n + 2.
_small = library(b"Full", b"", b"", SAMPLE_AREAS[:2], b"")
FILES["seeds/full.vis"] = library(b"Full", b"", b"", SAMPLE_AREAS[:2], b"T" * (30720 - len(_small) - 1))

for name, data in FILES.items():
    with open(name, "wb") as f:
        f.write(data)
