// Property lists against an outside reader and writer, and against bad input.
#include <gmock/gmock.h>

#include "engine/io/file_system.h"
#include "engine/io/property_list.h"
#include "support/log_recorder.h"
#include "support/scratch.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The tests turn values into property list text and back, hold that text against Python's
// plistlib, and feed the parser odd and broken input. The parser gives no value for malformed
// text, while the functions that read files give a null Variant and leave a log line, a notice or
// a copy kept aside. The file system's list of missing names is shared between tests, so a test
// that adds to it also empties it.
std::string wrap(const std::string& body) {
    return "<plist>" + body + "</plist>";
}

TEST(PropertyList, RoundTripsThroughPython) {
    const VariantMap value{
        {"<鍵> & \"key\"", "a <b> & 'c'\n\t]]>"},
        {"blank", " "},
        {"empty", VariantList{"", VariantMap(), VariantList()}},
        {"numbers", VariantList{-7, 4294967295U, 0.1, 1e100, true, false}},
    };
    writeScratch("ours.plist", formatPropertyList(value));
    // The script compares repr texts because Python holds True equal to 1, so a plain comparison
    // could miss a changed kind. It also pins the order of the keys.
    writeScratch("check.py", R"(
import plistlib
value = {'<鍵> & "key"': "a <b> & 'c'\n\t]]>", 'blank': ' ', 'empty': ['', {}, []],
         'numbers': [-7, 4294967295, 0.1, 1e100, True, False]}
assert repr(plistlib.load(open('ours.plist', 'rb'))) == repr(value)
plistlib.dump(value, open('theirs.plist', 'wb'))
)");
    ASSERT_TRUE(runInScratch("python3 check.py"));
    EXPECT_EQ(parsePropertyList(readScratch("theirs.plist")), Variant(value));
}

TEST(PropertyList, WritesWhatTheFormatLacksAsItsNearestKind) {
    // Number keys become strings, 200 becomes an integer, and the null under 3 is left out with
    // its key. The bell character goes because XML 1.0 cannot hold it, while the carriage return
    // must survive, though XML readers turn a bare one into a newline.
    const VariantIntMap value{{1, std::uint8_t{200}}, {2, 0.5f}, {3, Variant()}, {4, "a\r\nb\a"}};
    EXPECT_EQ(parsePropertyList(formatPropertyList(value)),
              Variant(VariantMap{{"1", 200}, {"2", 0.5}, {"4", "a\r\nb"}}));
}

TEST(PropertyList, ReadsHandWrittenForms) {
    // Spaces and a plus sign around a number are accepted, text and CDATA join into one string,
    // and data stays as its base64 text.
    EXPECT_EQ(parsePropertyList(wrap("<array> <!-- c --> <integer> +3 </integer><string>a<![CDATA[<]]>b</string>"
                                     "<dict>\n</dict><data>YQ==</data></array>")),
              Variant(VariantList{3, "a<b", VariantMap(), "YQ=="}));
}

TEST(PropertyList, RefusesWhatIsMalformed) {
    std::string opening;
    std::string closing;
    // Deep enough to exhaust the stack of a parser that recurses without a limit, so the depth
    // itself has to be refused.
    for (int depth = 0; depth < 100'000; ++depth) {
        opening += "<array>";
        closing += "</array>";
    }
    for (const std::string& xml :
         {std::string(), std::string("<plist><array><true/>"), std::string("<html><dict/></html>"), wrap(""),
          wrap("<dict><key>a</key></dict>"), wrap("<dict><string>a</string><true/></dict>"),
          wrap("<array><integer>x</integer></array>"), wrap("<array><real/></array>"), wrap("<array><set/></array>"),
          wrap(opening + closing)})
        EXPECT_FALSE(parsePropertyList(xml)) << xml.substr(0, 80);
}

TEST(PropertyList, ABadResourceReadsAsEmptyWithOneLogLine) {
    LogRecorder log;
    for (const std::string& path : {std::string("absent.plist"), writeScratch("cut.plist", "<plist><di")}) {
        EXPECT_TRUE(readPropertyList(path).isNull());
        EXPECT_THAT(log.take(), SizeIs(1));
    }
    // The cut file exists, so only the absent one counts as missing.
    EXPECT_THAT(FileSystem::getInstance().takeMissing(), ElementsAre("absent.plist"));
}

TEST(PropertyList, AnEssentialResourceThatIsMissingOrCutShortIsToldOnceAndReadsAsEmpty) {
    NoticeRecorder notices;
    const std::string cut = writeScratch("cut.plist", "<plist><dict><key>a</key><string>b</str");
    // The second round must add no notice, and the optional file must cause none in either round.
    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(readPropertyList("absent.plist", /*essential=*/true).isNull());
        EXPECT_TRUE(readPropertyList(cut, /*essential=*/true).isNull());
        EXPECT_TRUE(readPropertyList("optional.plist").isNull());
    }
    EXPECT_THAT(notices.take(), ElementsAre("absent.plist is missing, so the game goes on without what it holds",
                                            cut + " is not used: it is not a property list"));
    // Otherwise these names would turn up in the next test that looks at the list.
    FileSystem::getInstance().takeMissing();
}

TEST(PropertyList, EachDamagedSaveFileIsKeptAside) {
    const std::string path = scratchDir() / "save.plist";
    // A save file that does not exist yet is normal, so it is not noted as missing.
    EXPECT_TRUE(readSaveFile(path, Variant::Kind::Map).isNull());
    EXPECT_THAT(FileSystem::getInstance().takeMissing(), IsEmpty());

    // The second content is well formed but holds a list where a map is asked for, which counts as
    // damage too. It gets a number so that the first copy is not overwritten.
    for (const std::string& content : {std::string("garbled"), wrap("<array/>")})
        EXPECT_TRUE(readSaveFile(writeScratch("save.plist", content), Variant::Kind::Map).isNull());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(readScratch("save.plist.damaged"), "garbled");
    EXPECT_EQ(readScratch("save.plist.damaged2"), wrap("<array/>"));
}

} // namespace
} // namespace ombrel
