// Zip archives, deflate and Base64, as other programs write them.
#include <gmock/gmock.h>

#include "engine/io/encoding.h"
#include "engine/io/zip_reader.h"
#include "support/log_recorder.h"
#include "support/scratch.h"

namespace ombrel {
namespace {

TEST(ZipReader, ListsAndUnpacksFromMemoryAndFromDisk) {
    const std::string large(100'000, 'z');
    writeScratch("img/large", large);
    // The option y stores the link itself instead of what it points to, so its size is the length
    // of "/etc", 4.
    ASSERT_TRUE(runInScratch("touch empty && ln -s /etc link && zip -qy a.zip img img/large empty link"));

    using enum ZipEntry::Kind;
    // Both ways of opening must list and unpack the same.
    for (const auto& archive :
         {ZipReader::openFile(scratchDir() / "a.zip"), ZipReader::openMemory(readScratch("a.zip"))}) {
        ASSERT_TRUE(archive);
        const auto& entries = archive->getEntries();
        using testing::FieldsAre;
        // The fields are the name, the kind, the position in the archive and the unpacked size.
        ASSERT_THAT(entries,
                    testing::ElementsAre(FieldsAre("img/", Folder, 0, 0), FieldsAre("img/large", File, 1, large.size()),
                                         FieldsAre("empty", File, 2, 0), FieldsAre("link", Link, 3, 4)));
        EXPECT_EQ(archive->read(entries[1]), large);
        EXPECT_EQ(archive->read(entries[1], large.size()), large);
        // The limit is inclusive, and an entry one byte above it is refused, not cut short.
        EXPECT_FALSE(archive->read(entries[1], large.size() - 1));
        EXPECT_EQ(archive->read(entries[2]), "");
    }
}

TEST(ZipReader, RefusesDamage) {
    writeScratch("note", "the code is 1234");
    // The option 0 stores the text uncompressed, so it can be found and altered in the bytes
    // below.
    ASSERT_TRUE(runInScratch("zip -q0 a.zip note"));
    std::string bytes = readScratch("a.zip");
    LogRecorder log;

    EXPECT_FALSE(ZipReader::openMemory(""));
    // A zip archive has its directory at the end, so the first half alone has none.
    EXPECT_FALSE(ZipReader::openMemory(bytes.substr(0, bytes.size() / 2)));
    EXPECT_FALSE(ZipReader::openFile(scratchDir() / "absent.zip"));
    // The directory stays intact and the archive opens; in stored data only the checksum shows the
    // change, when the entry is read.
    bytes[bytes.find("1234")] = '9';
    const auto archive = ZipReader::openMemory(bytes);
    EXPECT_FALSE(archive->read(archive->getEntries().at(0)));
    EXPECT_THAT(log.take(), testing::SizeIs(4));
}

TEST(Encoding, Base64PadsAndSurvivesAnyText) {
    // The lengths from one to four cover each kind of padding, and the last case needs both '+'
    // and '/'.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"\xFB\xFF\xFE\x80", "+//+gA=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    // Text whose length is not a multiple of four is refused, whereas a character outside the
    // alphabet counts as zero bits.
    EXPECT_FALSE(decodeBase64("YQ="));
    EXPECT_EQ(decodeBase64("\xFF==="), std::string(1, '\0'));
}

TEST(Encoding, DecompressesGzipAndZlibWithinReason) {
    const std::string text(50'000, 'p');
    writeScratch("text", text);
    // The 80 MB of zeros pack into a small file, so only a limit on the output can refuse it.
    ASSERT_TRUE(runInScratch("gzip -k text && head -c 80M /dev/zero | gzip -1 > bomb.gz"));
    const std::string packed = readScratch("text.gz");

    EXPECT_EQ(decompress(packed), text);
    // The same function takes a zlib stream, without being told the format.
    EXPECT_EQ(decompress(*decodeBase64("eJxLTEoGAAJNASc=")), "abc");
    // Without its last byte the gzip file still has all its data, but its closing checksum and
    // length are incomplete.
    for (const std::string& bad : {std::string(), text, packed.substr(0, packed.size() - 1), readScratch("bomb.gz")})
        EXPECT_FALSE(decompress(bad));
}

} // namespace
} // namespace ombrel
