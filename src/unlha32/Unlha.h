// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// The archiver library libunlha32.so: LZH archives behind one C entry point, loaded by
// the program at run time ("unlha32.dll" through platform::LoadLibrary).
//
// int Unlha(void* ownerWindow, const char* commandLine, char* output, uint32_t outputSize)
//
//   ownerWindow  ignored: the library never shows a window or asks anything.
//   commandLine  zero-terminated text in code page 932 (see below); null is a bad
//                command line.
//   output       optional buffer for the listing of "l" and, on failure, a one-line
//                reason (what failed, naming the file and, for damaged archives, the
//                offset). It is written only when it is not null and outputSize is not
//                0; it is always zero-terminated and cut to outputSize bytes. The
//                library keeps no pointer to it after returning.
//   result       UnlhaOk (0) on success, otherwise one of the codes below.
//
// Command line: tokens separated by spaces; a token may be enclosed in double quotes
// (then it may hold spaces; there is no escape for a quote inside). The first token is
// the command letter (either case), then options (tokens starting with "-"), then the
// archive, then the arguments.
//
// The archive is the named file with ".lzh" appended, unless the name already ends in
// ".lzh" in any case ("C:\garage\b.757" names "C:\garage\b.757.lzh"). Paths are
// Windows-style texts: "\" or "/", drive letters through the Wine prefix, names matched
// without regard to case.
//
//   a "archive" "pattern"...
//       Adds the files matching each pattern ("folder\name" with "*" and "?" in the
//       name, as in the folder search: folders, hidden and system files are skipped).
//       Members are stored under their bare file names; a member of the same name
//       (without regard to case) is replaced, every other member is kept. The archive
//       is created when missing (its folder must exist). A pattern that matches
//       nothing is no failure as long as some pattern matches a file. Two different
//       files that would be stored under one name are refused (UnlhaNameClash): the
//       caller deletes the originals after success. The archive itself is never added.
//       The new archive is written to a temporary file beside the old one, read back
//       and checked, written to the disk, and only then renamed over it: on any failure
//       the old archive is untouched, and UnlhaOk means every matched file is in the
//       archive, byte for byte.
//       Members are written with method -lh5- (-lh0- when a file does not shrink) and
//       header level 2, which the common LHA tools read.
//   e "archive" ["folder\"] ["pattern"...] ["folder\" "pattern"...]...
//       Extracts the members whose names match the patterns into the folder before them
//       (an argument ending in "\" or "/" is a folder; patterns before any folder go to
//       the current folder; a folder with no pattern after it takes every member; no
//       argument at all extracts every member into the current folder). Each
//       destination folder that receives a member must exist. Stored folder
//       names are ignored: a member is written under its bare name, so no member can
//       land outside its destination. Existing files are replaced; file times are
//       restored. A pattern that matches no member is no failure. All or nothing: every
//       member is first written to a temporary file and checked against its CRC; only
//       when all matched are they renamed into place. On failure no file is left under a
//       member's name and no existing file is replaced. The extracted files are on
//       the disk before the result returns. Folder entries (-lhd-, and the empty -lh0-
//       members named only by folders that Amiga tools write) are skipped; of two
//       members of one name for one folder, the later wins. A member of Mac LHA (system
//       byte 'm') whose data begins with a valid MacBinary header of that member (its
//       fields, name, fork lengths, and CRC for MacBinary II) gives its data fork only;
//       any other member is extracted as stored.
//   l "archive" ["pattern"...]
//       Lists the matching members (all without patterns) into the output buffer: a
//       heading line, then one line per member, "\n"-terminated: the stored name with
//       its folders ("\" between them; it may hold spaces, control characters shown
//       as "?"), then six fields separated by single spaces: original size, packed size
//       (decimal), method ("-lh5-"), date and time ("YYYY-MM-DD hh:mm:ss", local time)
//       and CRC-16 (four hexadecimal digits); last a line "<n> member(s)".
//   t "archive" ["pattern"...]
//       Decodes the matching members (all without patterns) and checks their CRCs.
//
// Patterns of members ("*.?af") are matched against the bare member name, without
// regard to case. On success of a, e and t the output buffer receives one line with the
// count of files added, extracted or tested.
//
// Options: "-m", "-m0", "-m1", "-mgm" and "-gm" ask the library to show no messages and
// ask no questions; it never does either way, so they are accepted and change nothing.
// Any other option is a bad command line.
//
// Archives read: header levels 0, 1, 2 and 3 (OS/2 LHA 2.x) with the methods -lh0-,
// -lh5-, -lh6- and -lh7-, including OS-9/68k LHA's level-2 headers, whose length leaves
// out its own two bytes; a name ends at a zero byte (Amiga and MorphOS tools put a
// comment after it, which is not listed). Header checksums or CRCs and every member's
// CRC-16 are verified. A damaged or hostile archive gives a failure code; it
// never makes the library crash, hang, or use memory beyond its fixed buffers.
//
// Threads: a, e and t pack or decode members on worker threads, one per processor, or
// as many as the environment variable UNLHA32_THREADS says (1 to 64; 1 runs everything
// on the calling thread). The count changes neither the archive's bytes nor any
// result: a failure is the one of the first member, in archive or argument order, that
// fails. Memory stays bounded: fixed buffers per thread, and while adding, the packed
// data of at most two members per thread waiting to be written, up to 4 MiB each in
// memory, the rest in a temporary file beside the archive. The call returns only when
// every thread it started has ended.

#include <cstdint>

// Result codes of Unlha. Each failure has its own code; the library never returns a
// code not listed here.
enum UnlhaResult : int {
    UnlhaOk = 0,
    UnlhaBadCommandLine = 1,     // null, empty, unknown command or option, unclosed quote,
                                 // missing archive name
    UnlhaArchiveMissing = 2,     // e, l, t: the archive file does not exist
    UnlhaNotAnArchive = 3,       // the file holds no LZH member, a header is damaged, data
                                 // runs past the end, or the archive name is a folder
    UnlhaNoFileMatched = 4,      // a: no pattern matched any file
    UnlhaCrcError = 5,           // a member's data does not match its CRC-16
    UnlhaUnsupportedMethod = 6,  // a selected member uses a method other than the ones read,
                                 // or a header level other than 0, 1, 2 and 3
    UnlhaCorruptData = 7,        // compressed data is damaged (bad tables, runs past its end)
    UnlhaReadError = 8,          // a file could not be opened or read, or changed while packed
    UnlhaWriteError = 9,         // a file could not be created, written or renamed; a
                                 // destination folder or the archive's folder is missing
    UnlhaBadPath = 10,           // a path names an unmapped drive or cannot be a host name
    UnlhaNameClash = 11,         // a: two different files would be stored under one name
    UnlhaFileTooLarge = 12,      // a: a file of 4 GiB or more (the format's size fields are 32-bit)
    UnlhaVerifyFailed = 13,      // a: the new archive did not read back as written
    UnlhaInternalError = 14,     // out of memory or another unexpected failure
    UnlhaBadMemberName = 15,     // e: a selected member's bare name is empty, "." or "..",
                                 // or holds a character a Windows name cannot
};

#if defined(__GNUC__)
#define UNLHA_EXPORT __attribute__((visibility("default")))
#else
#define UNLHA_EXPORT
#endif

extern "C" UNLHA_EXPORT int Unlha(void* ownerWindow, const char* commandLine, char* output,
                                  uint32_t outputSize);
