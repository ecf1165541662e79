// SPDX-License-Identifier: GPL-2.0-or-later
#include "ForeignArchives.h"

#include "LzhBuilder.h"
#include "TestData.h"

#include "unlha32/ArchiveReader.h"
#include "unlha32/MemorySource.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace unlha_test {

namespace {

std::string Slurp(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::filesystem::path JlhaFolder()
{
    const char* data = std::getenv("ORVIK_TEST_DATA");
    return std::filesystem::path(data != nullptr ? data : "") / "unlha32" / "jlha";
}

// The model file jlha's fixtures hold.
std::string JlhaModel()
{
    return Slurp(JlhaFolder() / "input" / "MODEL.MDL");
}

// A -lh5- member named `name` holding jlha's packing of that model, so the archives here
// do not change with our own coder.
RawMember Packed(int level, std::string name)
{
    const std::filesystem::path folder = JlhaFolder();
    const std::string archive = Slurp(folder / "lh5-level2.lzh");
    unlha::MemorySource source(archive);
    unlha::ArchiveReader reader(source, archive.size());
    while (const auto h = reader.Next()) {
        if (h->path != "MODEL.MDL")
            continue;
        RawMember m = Stored(level, std::move(name), JlhaModel());
        m.method = h->method;
        m.data = archive.substr(h->dataOffset, h->packedSize);
        return m;
    }
    throw std::runtime_error("no MODEL.MDL in jlha's fixture");
}

RawMember WithOs(RawMember m, char osId)
{
    m.osId = osId;
    return m;
}

ForeignArchive Level3()
{
    const std::string readme = TextLike(3000, 61);
    RawMember folder = Stored(3, "", "");
    folder.method = "-lhd-";
    folder.nameExtension = false;
    folder.folder = "DOC\xFF";
    RawMember text = Stored(3, "README.TXT", readme);
    text.folder = "DOC\xFF";
    RawMember packed = Packed(3, "B757.MDL");
    // MS-DOS attributes, and 300 bytes of a type we do not read: a size of more than one byte.
    packed.extensions = {{0x40, std::string("\x20\x00", 2)}, {0x7F, std::string(300, 'e')}};
    return {"level3-os2.lzh", Member(folder) + Member(text) + Member(packed) + '\0',
            {{"README.TXT", readme}, {"B757.MDL", JlhaModel()}}};
}

ForeignArchive Os9Level2()
{
    const std::string model = JlhaModel();
    RawMember packed = WithOs(Packed(2, "C172.MDL"), 'K');
    packed.extensions = {{0x50, std::string("\x3F\x00", 2)}}; // OS-9 permissions
    packed.lengthWithoutItself = true;
    RawMember stored = WithOs(Stored(2, "C172.0AF", "texture"), 'K');
    stored.lengthWithoutItself = true;
    return {"os9-68k-level2.lzh", Member(packed) + Member(stored) + '\0',
            {{"C172.MDL", model}, {"C172.0AF", "texture"}}};
}

ForeignArchive MacBinaryMembers()
{
    const std::string readme = TextLike(1000, 64);
    const std::string notes = TextLike(5000, 65);
    const std::string plain = TextLike(700, 66);
    const std::string resource = RandomBytes(300, 67);
    // MacBinary II with a resource fork.
    RawMember two = WithOs(Stored(2, "ReadMe", MacBinary("ReadMe", readme, resource, true)), 'm');
    // MacBinary I (no CRC, a zero tail), stored, level 1.
    RawMember one = WithOs(Stored(1, "Notes", MacBinary("Notes", notes, "", false)), 'm');
    // A Mac member without MacBinary.
    RawMember bare = WithOs(Stored(2, "Plain text", plain), 'm');
    // A MacBinary file archived as it is on Windows: kept whole.
    const std::string archived = MacBinary("Sample", "sample data", "", true);
    RawMember windows = Stored(2, "Sample", archived);
    return {"mac-macbinary.lzh", Member(two) + Member(one) + Member(bare) + Member(windows) + '\0',
            {{"ReadMe", readme}, {"Notes", notes}, {"Plain text", plain}, {"Sample", archived}}};
}

ForeignArchive AmigaComments()
{
    const std::string model = JlhaModel();
    RawMember level0 = Packed(0, std::string("B757.MDL\0Boeing 757-200, repainted", 34));
    RawMember level1 = WithOs(Stored(1, std::string("B757.0AF\0day texture", 20), "day"), 'A');
    RawMember level2 = WithOs(Stored(2, std::string("B757.1AF\0night/dusk texture", 27), "night"), 'A');
    return {"amiga-comments.lzh", Member(level0) + Member(level1) + Member(level2) + '\0',
            {{"B757.MDL", model}, {"B757.0AF", "day"}, {"B757.1AF", "night"}}};
}

ForeignArchive AmigaFolders()
{
    const std::string model = JlhaModel();
    // Level 0 keeps the folders in the name, with "/".
    RawMember file0 = Packed(0, "Aircraft/B757/B757.MDL");
    RawMember empty0 = Stored(0, "Aircraft/Empty/", "");
    // Level 2: a folder alone is a -lh0- member with a folder extension and no name.
    RawMember empty2 = WithOs(Stored(2, "", ""), 'A');
    empty2.nameExtension = false;
    empty2.folder = "Aircraft\xFF" "Spare\xFF";
    RawMember file2 = WithOs(Stored(2, "B757.0AF", "texture"), 'A');
    file2.folder = "Aircraft\xFF" "B757\xFF";
    return {"amiga-folders.lzh", Member(file0) + Member(empty0) + Member(empty2) + Member(file2) + '\0',
            {{"B757.MDL", model}, {"B757.0AF", "texture"}}};
}

} // namespace

std::vector<ForeignArchive> ForeignArchives()
{
    return {Level3(), Os9Level2(), MacBinaryMembers(), AmigaComments(), AmigaFolders()};
}

} // namespace unlha_test
