// SPDX-License-Identifier: GPL-2.0-or-later
#include "ModelWriter.h"

#include "ByteBuffer.h"
#include "SampleRandom.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace samplesim {
namespace {

// 24 points per fuselage ring; the wing is a 16 by 6 grid of points.
constexpr int RingPoints = 24;
constexpr int WingStations = 16;
constexpr int WingChord = 6;

struct Vertex {
    int16_t x, y, z;
};

// Rounds to the nearest integer and adds -2 to 2, so the data is never perfectly regular.
int16_t Jitter(SampleRandom& random, double value)
{
    return static_cast<int16_t>(std::lround(value) + static_cast<long>(random.Below(5)) - 2);
}

// Vertex order fixes face indices: all rings station by station, 24 each, then the wing grid row
// by row, 6 per row.
std::vector<Vertex> Vertices(int stations, SampleRandom& random)
{
    std::vector<Vertex> vertices;
    const double length = 40.0 * stations;
    const double radius = 300.0 + random.Below(200);
    for (int s = 0; s < stations; ++s) {
        // Round nose, full middle, thin tail.
        const double t = (s + 0.5) / stations;
        // sin(pi t) raised to 0.6 is small at the ends and 1 in the middle. With 8 stations the
        // first ring gets about 0.375 of the radius.
        const double r = radius * std::pow(std::sin(std::numbers::pi * t), 0.6);
        for (int k = 0; k < RingPoints; ++k) {
            const double a = 2.0 * std::numbers::pi * k / RingPoints;
            // x runs along the fuselage, centred on zero. z is 0.85 of the ring's width, which
            // flattens the section.
            vertices.push_back({Jitter(random, t * length - length / 2), Jitter(random, r * std::cos(a)),
                                Jitter(random, 0.85 * r * std::sin(a))});
        }
    }
    const double span = 8.0 * radius;
    for (int w = 0; w < WingStations; ++w) {
        for (int c = 0; c < WingChord; ++c) {
            // y spreads the 16 rows symmetrically about zero over the span, and z grows with |y|,
            // lifting the tips.
            const double y = span * (w - (WingStations - 1) / 2.0) / WingStations;
            vertices.push_back({Jitter(random, 120.0 * c - 200.0), Jitter(random, y),
                                Jitter(random, 0.04 * std::abs(y))});
        }
    }
    return vertices;
}

// Quads between neighbouring rings and across the wing grid, with a colour each.
void WriteFaces(ByteBuffer& out, int stations, SampleRandom& random)
{
    // Each quad is four 16-bit vertex indices, a colour byte and a random byte: 10 bytes.
    const auto quad = [&](int a, int b, int c, int d, uint8_t colour) {
        for (int index : {a, b, c, d})
            out.U16(static_cast<uint16_t>(index));
        out.U8(colour);
        out.U8(static_cast<uint8_t>(random.Below(4)));
    };
    // Neighbouring rings s and s+1 are joined; k1 wraps 23 back to 0 so each ring closes.
    for (int s = 0; s + 1 < stations; ++s)
        for (int k = 0; k < RingPoints; ++k) {
            const int here = s * RingPoints;
            const int next = (s + 1) * RingPoints;
            const int k1 = (k + 1) % RingPoints;
            // One half of each ring gets 0x21, the other 0x2A.
            quad(here + k, here + k1, next + k1, next + k, static_cast<uint8_t>(k < RingPoints / 2 ? 0x21 : 0x2A));
        }
    const int wing = stations * RingPoints;
    // 15 by 5 quads join neighbouring wing points; v + WingChord is the same chord point in the
    // next row.
    for (int w = 0; w + 1 < WingStations; ++w)
        for (int c = 0; c + 1 < WingChord; ++c) {
            const int v = wing + w * WingChord + c;
            quad(v, v + 1, v + WingChord + 1, v + WingChord, 0x33);
        }
}

// A command stream that draws the model in strips: an opcode, a count, then
// references to faces, sometimes a colour change.
void WriteCommands(ByteBuffer& out, int faceCount, SampleRandom& random)
{
    int face = 0;
    while (face < faceCount) {
        // Strips hold 4 to 31 faces, the last cut to what is left, so the count fits its byte.
        const int strip = std::min(faceCount - face, 4 + static_cast<int>(random.Below(28)));
        // About one strip in five is preceded by a colour change.
        if (random.Below(5) == 0) {
            out.U8(0x1C);
            out.U8(static_cast<uint8_t>(random.Below(256)));
        }
        out.U8(0x3A);
        out.U8(static_cast<uint8_t>(strip));
        for (int i = 0; i < strip; ++i)
            out.U16(static_cast<uint16_t>(face + i));
        face += strip;
    }
    // A zero opcode ends the stream.
    out.U8(0x00);
}

} // namespace

std::string ModelWriter::Build(int stations, std::string_view seed)
{
    // At most 200 stations keeps the vertex count, 200*24+96 = 4896, inside 16 bits.
    if (stations < 8 || stations > 200)
        throw std::invalid_argument("model: stations out of range");
    SampleRandom random(std::string(seed) + ".mdl");
    const std::vector<Vertex> vertices = Vertices(stations, random);
    // Must equal the number of quads WriteFaces emits; for 8 stations, 7*24 + 15*5 = 243.
    const int faceCount = (stations - 1) * RingPoints + (WingStations - 1) * (WingChord - 1);

    ByteBuffer out;
    // The header is an 8-byte tag, the vertex count, the face count and 4 zero bytes.
    out.Bytes("SMPLMDL1");
    out.U16(static_cast<uint16_t>(vertices.size()));
    out.U16(static_cast<uint16_t>(faceCount));
    out.Zeros(4);
    for (const Vertex& v : vertices) {
        out.I16(v.x);
        out.I16(v.y);
        out.I16(v.z);
    }
    // Vertices, faces and commands draw from one random stream in this order, so reordering them
    // changes every file made from a seed.
    WriteFaces(out, stations, random);
    WriteCommands(out, faceCount, random);
    return out.Data();
}

} // namespace samplesim
