// SPDX-License-Identifier: GPL-2.0-or-later
#include "ForeignArchives.h"

#include "LzhBuilder.h"
#include "TestData.h"

#include "unlha32/Lh5Encoder.h"
#include "unlha32/MemorySource.h"

namespace unlha_test {

namespace {

class StringSink : public unlha::ByteSink {
public:
    void Write(const uint8_t* data, std::size_t size) override { bytes.append(reinterpret_cast<const char*>(data), size); }
    std::string bytes;
};

// A -lh5- member holding `content` (which must shrink).
RawMember Packed(int level, std::string name, const std::string& content)
{
    unlha::MemorySource in(content);
    StringSink out;
    unlha::Lh5Encoder encoder;
    encoder.Encode(in, out, content.size());
    RawMember m = Stored(level, std::move(name), content);
    m.method = "-lh5-";
    m.data = out.bytes;
    return m;
}

RawMember WithOs(RawMember m, char osId)
{
    m.osId = osId;
    return m;
}

ForeignArchive Level3()
{
    const std::string readme = TextLike(3000, 61);
    const std::string model = ModelLike(20000, 62);
    RawMember folder = Stored(3, "", "");
    folder.method = "-lhd-";
    folder.nameExtension = false;
    folder.folder = "DOC\xFF";
    RawMember text = Stored(3, "README.TXT", readme);
    text.folder = "DOC\xFF";
    RawMember packed = Packed(3, "B757.MDL", model);
    // MS-DOS attributes, and 300 bytes of a type we do not read: a size of more than one byte.
    packed.extensions = {{0x40, std::string("\x20\x00", 2)}, {0x7F, std::string(300, 'e')}};
    return {"level3-os2.lzh", Member(folder) + Member(text) + Member(packed) + '\0',
            {{"README.TXT", readme}, {"B757.MDL", model}}};
}

ForeignArchive Os9Level2()
{
    const std::string model = ModelLike(15000, 63);
    RawMember packed = WithOs(Packed(2, "C172.MDL", model), 'K');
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
    // MacBinary II with a resource fork, compressed.
    RawMember two = WithOs(Packed(2, "ReadMe", MacBinary("ReadMe", readme, resource, true)), 'm');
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
    const std::string model = ModelLike(9000, 68);
    RawMember level0 = Packed(0, std::string("B757.MDL\0Boeing 757-200, repainted", 34), model);
    RawMember level1 = WithOs(Stored(1, std::string("B757.0AF\0day texture", 20), "day"), 'A');
    RawMember level2 = WithOs(Stored(2, std::string("B757.1AF\0night/dusk texture", 27), "night"), 'A');
    return {"amiga-comments.lzh", Member(level0) + Member(level1) + Member(level2) + '\0',
            {{"B757.MDL", model}, {"B757.0AF", "day"}, {"B757.1AF", "night"}}};
}

ForeignArchive AmigaFolders()
{
    const std::string model = ModelLike(6000, 69);
    // Level 0 keeps the folders in the name, with "/".
    RawMember file0 = Packed(0, "Aircraft/B757/B757.MDL", model);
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
