#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Writes the seed ".air" files of the reader's fuzz target into seeds/. Run from this
# folder: python3 make-seeds.py
import struct

def record(rid, data):
    return struct.pack('<Ii', rid, len(data)) + data

def fs5(title, b):
    data = bytearray(b'\x33' * 5000)
    data[8] = b
    field = title[:30] + (b'\0' if len(title) < 30 else b'')
    data[48 + b:48 + b + len(field)] = field
    return bytes(data)

seeds = {
    'fs95-panel.air': record(1, b'Cessna 182RG\0') + record(0x400, b'\x11' * 200)
                      + record(0x1000, b'C\0\0\0') + record(0x401, b'\x22' * 64),
    'fs95-nopanel.air': record(1, b'Glider\0') + record(0x400, b'\x11' * 100),
    'fs95-sjis.air': record(1, '\u30bb\u30b9\u30ca 172'.encode('cp932') + b'\0') + record(0x1000, b'7'),
    'fs95-cut.air': struct.pack('<Ii', 1, 40) + b'Moon',
    'fs95-negative.air': record(1, b'Piper\0') + struct.pack('<Ii', 7, -8) + record(0x1000, b'Q'),
    'fs5.air': fs5(b'Sopwith Camel', 16),
}
for name, data in seeds.items():
    with open('seeds/' + name, 'wb') as f:
        f.write(data)
