#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Times the archiver against the LHA tools, each as a whole process on the same files.

Packing: unlha32 ("a") against jlha-utils's jlha ("a2o5": -lh5-, header level 2).
Unpacking the archive we wrote: unlha32 ("e") against 7-Zip ("7z x") and lhasa ("x").
Two corpora, made here from a fixed seed: the payload of a typical aircraft (3-D model
files of tens to hundreds of KiB and 8-bit 256x256 textures) and a mixed corpus of about
16 MB (models, textures and plain text). Ours runs with each thread count of --threads
(UNLHA32_THREADS), the archives of every count must be the same bytes. Each run is
repeated and the median kept; the peak memory of each process comes from GNU time. A
single large file shows that our memory does not grow with the data. The load average
is printed before and after: other work on the machine skews wall times, CPU times less.

Goals, on the mixed corpus with the default thread count (one per processor): packing
in at most 30% of jlha's time into an archive of at most 99.6% of jlha's size; unpacking
in at most 45% of 7-Zip's time; at most 64 MiB of memory packing or unpacking.
"""

import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

LICENSES = "/usr/share/common-licenses"


# ---------------------------------------------------------------- corpus

def words_model(rng):
    """A word-pair model of English from the licence texts every Debian system has."""
    text = []
    if os.path.isdir(LICENSES):
        for name in sorted(os.listdir(LICENSES)):
            path = os.path.join(LICENSES, name)
            if os.path.isfile(path) and not os.path.islink(path):
                with open(path, "rb") as f:
                    text.append(f.read().decode("latin-1"))
    words = " ".join(text).split() or ["the", "aircraft", "panel", "scenery", "model"]
    follow = {}
    for a, b in zip(words, words[1:]):
        follow.setdefault(a, []).append(b)
    return words, follow


def make_text(rng, size, model):
    words, follow = model
    out = []
    length = 0
    word = rng.choice(words)
    column = 0
    while length < size:
        nxt = follow.get(word)
        word = rng.choice(nxt) if nxt and rng.random() < 0.9 else rng.choice(words)
        out.append(word)
        column += len(word) + 1
        length += len(word) + 1
        if column > 70:
            out.append("\r\n")
            column = 0
            length += 1
    return " ".join(out).encode("latin-1")[:size]


def make_model(rng, size):
    """Binary like a 3-D model: opcodes with operands, vertex lists of 16-bit
    coordinates that change a little from one to the next, and parts repeated with
    small changes (left and right wings, gear legs)."""
    out = bytearray()
    parts = []
    opcodes = [0x06, 0x07, 0x1A, 0x20, 0x22, 0x23, 0x2B, 0x34, 0x39, 0x3A]
    weights = [30, 20, 5, 15, 4, 8, 6, 3, 5, 4]
    x = y = z = 0
    while len(out) < size:
        if parts and rng.random() < 0.15:
            part = bytearray(rng.choice(parts))
            for _ in range(len(part) // 40 + 1):
                part[rng.randrange(len(part))] = rng.randrange(256)
            out += part
            continue
        part = bytearray()
        for _ in range(rng.randint(8, 64)):
            op = rng.choices(opcodes, weights)[0]
            part += bytes([op, 0])
            if op in (0x06, 0x07):  # vertex list
                count = rng.randint(3, 12)
                part += count.to_bytes(2, "little")
                for _ in range(count):
                    x = (x + rng.randint(-40, 40)) & 0xFFFF
                    y = (y + rng.randint(-10, 10)) & 0xFFFF
                    z = (z + rng.randint(-40, 40)) & 0xFFFF
                    part += x.to_bytes(2, "little") + y.to_bytes(2, "little") + z.to_bytes(2, "little")
            elif op == 0x20:  # polygon: vertex indexes
                count = rng.randint(3, 6)
                part += count.to_bytes(2, "little")
                base = rng.randint(0, 200)
                for i in range(count):
                    part += (base + i).to_bytes(2, "little")
            elif op == 0x2B:  # colour
                part += bytes([rng.choice([0x10, 0x11, 0x12, 0x1E, 0x2F]), 0xF0])
            else:
                part += rng.randint(0, 0x400).to_bytes(2, "little")
        parts.append(bytes(part))
        out += part
    return bytes(out[:size])


def make_texture(rng, side=256):
    """8-bit palette indexes of a painted skin: areas of one colour with shading bands,
    dithering, panel lines and a few detailed patches."""
    pixels = bytearray(side * side)
    areas = [(rng.randrange(side), rng.randrange(side), rng.choice([0x40, 0x50, 0x68, 0x80, 0xA0, 0xC8]))
             for _ in range(rng.randint(3, 7))]
    # The areas are decided per 8x8 cell: the nearest centre gives the colour.
    cell_colour = {}
    for cy in range(0, side, 8):
        for cx in range(0, side, 8):
            best = min(areas, key=lambda a: abs(a[0] - cx) + abs(a[1] - cy))
            cell_colour[cx, cy] = best[2]
    for yy in range(side):
        row = yy * side
        cy = yy & ~7
        noise = rng.getrandbits(side)
        signs = rng.getrandbits(side)
        for xx in range(side):
            value = cell_colour[xx & ~7, cy] + (xx + yy * 2) // 48 % 6
            if (noise >> xx) & 7 == 0 and xx % 2 == 0:  # about one pixel in eight dithered
                value += 1 if (signs >> xx) & 1 else -1
            pixels[row + xx] = value & 0xFF
    for _ in range(rng.randint(4, 12)):  # panel lines
        if rng.random() < 0.5:
            yy = rng.randrange(side)
            pixels[yy * side:(yy + 1) * side] = bytes([0x1F]) * side
        else:
            xx = rng.randrange(side)
            for yy in range(side):
                pixels[yy * side + xx] = 0x1F
    for _ in range(rng.randint(1, 3)):  # detail: lettering, windows
        px, py = rng.randrange(side - 32), rng.randrange(side - 16)
        for yy in range(py, py + 16):
            for xx in range(px, px + 32):
                pixels[yy * side + xx] = rng.randrange(256)
    return bytes(pixels)


def write_corpus(folder, rng, models, textures, text_bytes, model_sizes):
    os.makedirs(folder)
    model = words_model(rng) if text_bytes else None
    total = 0
    for i in range(models):
        data = make_model(rng, rng.randint(*model_sizes))
        with open(os.path.join(folder, "AC%03d.MDL" % i), "wb") as f:
            f.write(data)
        total += len(data)
    for i in range(textures):
        data = make_texture(rng)
        with open(os.path.join(folder, "AC%03d.%dAF" % (i // 10, i % 10)), "wb") as f:
            f.write(data)
        total += len(data)
    made = 0
    i = 0
    while made < text_bytes:
        data = make_text(rng, min(text_bytes - made, rng.randint(20_000, 300_000)), model)
        with open(os.path.join(folder, "README%02d.TXT" % i), "wb") as f:
            f.write(data)
        made += len(data)
        total += len(data)
        i += 1
    return total


# ---------------------------------------------------------------- running

GNU_TIME = "/usr/bin/time"


def run(command, cwd=None, threads=None):
    """Runs a whole process; returns (wall seconds, peak KiB, CPU seconds). The peak
    comes from GNU time: the kernel's figure for a child of this script would include
    the copy of the Python process it was forked from. `threads` sets UNLHA32_THREADS."""
    env = dict(os.environ)
    env.pop("UNLHA32_THREADS", None)
    if threads:
        env["UNLHA32_THREADS"] = str(threads)
    with tempfile.NamedTemporaryFile(prefix="unlha32-rss-") as rss:
        start = time.perf_counter()
        proc = subprocess.run([GNU_TIME, "-f", "%M %U %S", "-o", rss.name] + command, cwd=cwd, env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        seconds = time.perf_counter() - start
        if proc.returncode != 0:
            raise SystemExit("failed (%d): %s\n%s" % (proc.returncode, " ".join(command),
                                                      proc.stderr.decode(errors="replace")))
        with open(rss.name) as f:
            peak, user, system = f.read().split()[-3:]
    return seconds, int(peak), float(user) + float(system)


def median_run(make_command, repeats, prepare=None, threads=None):
    """Median wall time, highest peak memory, median CPU time of `repeats` runs."""
    times, peaks, cpus = [], [], []
    for _ in range(repeats):
        if prepare:
            prepare()
        seconds, peak, cpu = run(*make_command(), threads=threads)
        times.append(seconds)
        peaks.append(peak)
        cpus.append(cpu)
    return statistics.median(times), max(peaks), statistics.median(cpus)


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)


def same_files(a, b):
    for name in os.listdir(a):
        with open(os.path.join(a, name), "rb") as f, open(os.path.join(b, name), "rb") as g:
            if f.read() != g.read():
                return False
    return sorted(os.listdir(a)) == sorted(os.listdir(b))


def bench_corpus(label, corpus, work, cli, repeats, thread_counts):
    theirs = os.path.join(work, label + "-jlha.lzh")
    files = sorted(os.listdir(corpus))
    total = sum(os.path.getsize(os.path.join(corpus, f)) for f in files)

    def rm(path):
        return lambda: os.path.exists(path) and os.remove(path)

    pack_jlha = median_run(lambda: (["jlha", "a2o5q", theirs] + files, corpus), repeats, rm(theirs))
    size_jlha = os.path.getsize(theirs)
    print("\n== %s: %d files, %.1f MB" % (label, len(files), total / 1e6))
    print("pack    jlha        %7.3f s (CPU %6.3f s) %6d KiB  archive %9d bytes (%.1f%%)" %
          (pack_jlha[0], pack_jlha[2], pack_jlha[1], size_jlha, 100.0 * size_jlha / total))

    ours = {}
    archive_bytes = None
    def shown(threads):
        return threads or os.cpu_count()

    for threads in thread_counts:
        archive = os.path.join(work, "%s-ours-%d.lzh" % (label, threads))
        out = os.path.join(work, "%s-out-%d" % (label, threads))
        pack = median_run(lambda: ([cli, 'a -m "%s" "%s/*.*"' % (archive, corpus)],), repeats, rm(archive),
                          threads=threads)
        unpack = median_run(lambda: ([cli, 'e "%s" "%s/"' % (archive, out)],), repeats,
                            lambda: fresh(out), threads=threads)
        with open(archive, "rb") as f:
            data = f.read()
        if archive_bytes is not None and data != archive_bytes:
            raise SystemExit("%s: the archive of %d threads differs from the first" % (label, threads))
        archive_bytes = data
        if not same_files(corpus, out):
            raise SystemExit("%s: unlha32 with %d threads did not unpack the corpus byte for byte" % (label, threads))
        ours[threads] = (pack, unpack, archive)
        print("pack    unlha32 x%d %7.3f s (CPU %6.3f s) %6d KiB  archive %9d bytes (%.1f%%)" %
              (shown(threads), pack[0], pack[2], pack[1], len(data), 100.0 * len(data) / total))
        print("unpack  unlha32 x%d %7.3f s (CPU %6.3f s) %6d KiB" % (shown(threads), unpack[0], unpack[2], unpack[1]))

    archive = ours[thread_counts[-1]][2]
    tools = {name: os.path.join(work, label + "-out-" + name) for name in ("7z", "lhasa")}
    unpack_7z = median_run(lambda: (["7z", "x", "-y", "-bd", "-o" + tools["7z"], archive],), repeats,
                           lambda: fresh(tools["7z"]))
    unpack_lhasa = median_run(lambda: (["lhasa", "xq", archive], tools["lhasa"]), repeats,
                              lambda: fresh(tools["lhasa"]))
    for name, folder in tools.items():
        if not same_files(corpus, folder):
            raise SystemExit("%s: %s did not unpack the corpus byte for byte" % (label, name))
    for name, result in (("7z", unpack_7z), ("lhasa", unpack_lhasa)):
        print("unpack  %-11s %7.3f s (CPU %6.3f s) %6d KiB" % (name, result[0], result[2], result[1]))
    size = len(archive_bytes) / size_jlha
    for threads in thread_counts:
        pack, unpack, _ = ours[threads]
        print("ratios x%d  wall: pack ours/jlha %.3f, unpack ours/7z %.3f, ours/lhasa %.3f; size ours/jlha %.4f" %
              (shown(threads), pack[0] / pack_jlha[0], unpack[0] / unpack_7z[0], unpack[0] / unpack_lhasa[0], size))
        print("           CPU:  pack ours/jlha %.3f, unpack ours/7z %.3f, ours/lhasa %.3f" %
              (pack[2] / pack_jlha[2], unpack[2] / unpack_7z[2], unpack[2] / unpack_lhasa[2]))
    pack, unpack, _ = ours[thread_counts[-1]]
    return pack[0] / pack_jlha[0], size, unpack[0] / unpack_7z[0], max(pack[1], unpack[1])


def bench_memory(work, cli, rng):
    """Peak memory packing and unpacking one file of 48 MiB: bounded, not the file."""
    folder = os.path.join(work, "large")
    os.makedirs(folder)
    chunk = make_model(rng, 1 << 20) + make_texture(rng) * 4
    with open(os.path.join(folder, "LARGE.MDL"), "wb") as f:
        for i in range(48 * (1 << 20) // len(chunk) + 1):
            f.write(chunk[i % 7:] + chunk[:i % 7])
    archive = os.path.join(work, "large.lzh")
    _, pack_peak, _ = run([cli, 'a "%s" "%s/LARGE.MDL"' % (archive, folder)])
    out = os.path.join(work, "large-out")
    fresh(out)
    _, unpack_peak, _ = run([cli, 'e "%s" "%s/"' % (archive, out)])
    small = os.path.join(work, "small")
    os.makedirs(small)
    with open(os.path.join(small, "SMALL.MDL"), "wb") as f:
        f.write(chunk[:100_000])
    _, small_peak, _ = run([cli, 'a "%s" "%s/SMALL.MDL"' % (os.path.join(work, "small.lzh"), small)])
    print("\n== memory: peak of one process (KiB): pack 48 MiB file %d, unpack it %d; "
          "pack a 100 KB file %d" % (pack_peak, unpack_peak, small_peak))
    return pack_peak, unpack_peak, small_peak


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cli", required=True, help="the unlha32_cli executable")
    parser.add_argument("--repeats", type=int, default=5)
    parser.add_argument("--threads", default="1,0",
                        help="thread counts of ours, comma-separated; 0: the default (one per processor), "
                             "measured last, which the goals use")
    parser.add_argument("--keep", help="keep the work folder here")
    args = parser.parse_args()
    for tool in ("jlha", "7z", "lhasa", GNU_TIME):
        if shutil.which(tool) is None:
            raise SystemExit("%s is missing (Debian packages jlha-utils, p7zip-full, lhasa, time)" % tool)
    cli = os.path.abspath(args.cli)
    work = args.keep or tempfile.mkdtemp(prefix="unlha32-bench-")
    os.makedirs(work, exist_ok=True)
    try:
        rng = random.Random(1995)
        payload = os.path.join(work, "payload")
        write_corpus(payload, rng, models=6, textures=10, text_bytes=0, model_sizes=(30_000, 400_000))
        mixed = os.path.join(work, "mixed")
        write_corpus(mixed, rng, models=30, textures=60, text_bytes=4_300_000, model_sizes=(20_000, 500_000))
        thread_counts = [int(t) for t in args.threads.split(",")]
        print("load average before: %.2f %.2f %.2f" % os.getloadavg())
        bench_corpus("payload", payload, work, cli, args.repeats, thread_counts)
        pack_time, size, unpack_time, corpus_peak = bench_corpus("mixed", mixed, work, cli, args.repeats,
                                                                  thread_counts)
        pack_peak, unpack_peak, _ = bench_memory(work, cli, rng)
        print("load average after: %.2f %.2f %.2f" % os.getloadavg())
        peak = max(corpus_peak, pack_peak, unpack_peak)
        goals = [("pack time <= 30% of jlha's", pack_time <= 0.30),
                 ("archive <= 99.6% of jlha's", size <= 0.996),
                 ("unpack time <= 45% of 7-Zip's", unpack_time <= 0.45),
                 ("memory <= 64 MiB (peak %d KiB)" % peak, peak <= 64 * 1024)]
        print()
        for goal, met in goals:
            print("%-40s %s" % (goal, "met" if met else "NOT MET"))
        return 0 if all(met for _, met in goals) else 1
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
