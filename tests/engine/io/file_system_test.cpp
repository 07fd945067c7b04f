// Finding, writing and removing files.
#include <thread>

#include <gmock/gmock.h>

#include "engine/io/file_system.h"
#include "support/scratch.h"

namespace ombrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(FileSystem, LooksInTheSearchPathsInOrderAndThenInTheRoot) {
    auto& files = FileSystem::getInstance();
    files.setResourceRoot(scratchDir());
    files.setSearchPaths({"sounds/"});
    files.addSearchPath("title");
    // Each file contains its own path, so what is read tells which of them was found.
    for (const char* name : {"sounds/a", "title/a", "title/b", "b", "c"})
        writeScratch(name, name);

    // 'a' is in both search paths and the first one wins; 'c' is in neither and comes from the
    // root.
    EXPECT_EQ(files.read("a"), "sounds/a");
    EXPECT_EQ(files.read("b"), "title/b");
    EXPECT_EQ(files.read("c"), "c");
    // An absolute path skips the search, which would have found the one in "title".
    EXPECT_EQ(files.read((scratchDir() / "b").string()), "b");
    files.setSearchPaths({});
    EXPECT_EQ(files.read("b"), "b");

    // A folder does not count as a file.
    EXPECT_FALSE(files.isFileExist("title"));
    // Asking twice for a missing file lists it once, and taking the list empties it.
    EXPECT_FALSE(files.read("a"));
    EXPECT_FALSE(files.read("a"));
    EXPECT_THAT(files.takeMissing(), ElementsAre("a"));
    EXPECT_THAT(files.takeMissing(), IsEmpty());
}

TEST(FileSystem, WritesIntoNewFoldersAndRemovesThem) {
    auto& files = FileSystem::getInstance();
    const std::string folder = files.getWritablePath() + "a/";
    // Common file systems allow names of up to 255 bytes, so a temporary file named by adding to
    // this one could not be created.
    const std::string longest = folder + "b/" + std::string(255, 'n');
    // The length is given because the text would otherwise end at the zero byte.
    const std::string bytes("x\0y", 3);
    ASSERT_TRUE(files.write(longest, bytes));
    EXPECT_EQ(readScratch(longest), bytes);
    // A file stands where a folder would be needed.
    EXPECT_FALSE(files.write(longest + "/below a file", ""));

    EXPECT_TRUE(files.isDirectoryExist(folder));
    EXPECT_TRUE(files.removeDirectory(folder));
    EXPECT_FALSE(files.isDirectoryExist(folder));
}

TEST(FileSystem, ThreadsThatWriteOneFileNeverTearIt) {
    auto& files = FileSystem::getInstance();
    const std::string path = files.getWritablePath() + "contested";
    const std::string longer(100'000, 'l');
    const std::string shorter(10, 's');
    const auto writeOften = [&](const std::string& bytes) {
        for (int round = 0; round < 30; ++round) {
            ASSERT_TRUE(files.write(path, bytes));
            // Either thread may have written last, so both contents are right, but never a mixture
            // or a part.
            const auto found = files.read(path);
            ASSERT_TRUE(found == longer || found == shorter);
        }
    };
    // Declared last, the thread is joined before the strings that it refers to are destroyed.
    const std::jthread rival(writeOften, longer);
    writeOften(shorter);
}

} // namespace
} // namespace ombrel
