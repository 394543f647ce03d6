/*
 * Runs one set of writes, renames and removals against both the disk and the memory kind of files,
 * then checks what is special to each. On disk that is the temporary file written beside the
 * target, with its failures and permissions; in memory it is the layer laid over another store.
 * Disk tests count the folder's entries to find leftovers.
 */
#include <gmock/gmock.h>

#include "engine/storage/DiskFiles.h"
#include "engine/storage/MemoryFiles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TemporaryFolder.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

template <class Kind>
class AnyFiles : public testing::Test {};
using Kinds = testing::Types<DiskFiles, MemoryFiles>;
TYPED_TEST_SUITE(AnyFiles, Kinds);

TYPED_TEST(AnyFiles, WritesRenamesAndRemoves) {
    const TemporaryFolder folder;
    const std::string first = folder.Path() + "/new/folder/first";
    const std::string second = folder.Path() + "/other/second";
    // The zero bytes would expose any step that treats the content as a C string and stops at the
    // first of them.
    const std::string bytes = std::string(100'000, '\0') + "end";
    TypeParam files;
    EXPECT_FALSE(files.Exists(first));
    EXPECT_EQ(files.Read(first), std::nullopt);

    // Neither parent folder exists yet, so both Replace and Append have to create what is missing.
    files.Replace(first, "old");
    files.Replace(first, bytes);
    files.Append(second, "a");
    files.Append(second, "b");
    EXPECT_EQ(files.Size(first), bytes.size());
    EXPECT_EQ(files.Read(second), "ab");

    // The target exists and is replaced. The source is gone afterwards, so the same rename fails
    // next and names it.
    files.Rename(first, second);
    EXPECT_TRUE(files.Read(second) == bytes);
    EXPECT_THAT([&] { files.Rename(first, second); }, ThrowsMessage<FileError>(HasSubstr(first)));
    files.Remove(second);
    // Removing a file that is already gone is not an error.
    files.Remove(second);
    EXPECT_FALSE(files.Exists(second));
}

TEST(DiskFiles, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNoOther) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/save";
    DiskFiles files;
    files.Replace(path, "old");

    const auto overfill = [&] {
        // The limit ends with the lambda, so it covers the write and not the checks after it.
        const FileSizeLimit nearlyFull(8);
        files.Replace(path, "more than there is room for");
    };
    EXPECT_THAT(overfill, ThrowsMessage<FileError>(HasSubstr(path)));
    EXPECT_EQ(files.Read(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(DiskFiles, AWriteGoesBesideTemporaryFilesThatCannotBeClearedWhileThereIsRoom) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/save";
    DiskFiles files;
    for (int number = 1; number <= 8; ++number) {
        const std::string temporary = path + ".tmp" + (number > 1 ? std::to_string(number) : "");
        // A folder with something in it can be neither opened as a file nor removed by a plain
        // remove. Each pass blocks one more name, from .tmp to .tmp8, so seven writes still find a
        // free one and the eighth does not.
        std::filesystem::create_directories(temporary + "/held");
        const auto write = [&] { files.Replace(path, std::to_string(number)); };
        if (number == 8) {
            EXPECT_THAT(write,
                        ThrowsMessage<FileError>(HasSubstr("Cannot write " + path + ": " + path + ".tmp ")));
        } else {
            write();
        }
    }
    EXPECT_EQ(files.Read(path), "7");
    // The eight blocking folders and the save itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 9);
}

TEST(DiskFiles, WhatCannotBeReadIsNotTakenForMissing) {
    const TemporaryFolder folder;
    EXPECT_THROW(DiskFiles().Read(folder.Path()), FileError);
}

TEST(DiskFiles, ASecretIsForItsOwnerOnlyEvenAfterACrashedWrite) {
    using std::filesystem::perms;
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/key";
    DiskFiles files;
    // This file has ordinary permissions. Writing the secret into it as it stands would pass them
    // on to the key.
    files.Append(path + ".tmp", "left behind");
    files.Replace(path, "secret", Files::Access::OwnerOnly);
    EXPECT_EQ(files.Read(path), "secret");
    EXPECT_EQ(std::filesystem::status(path).permissions(), perms::owner_read | perms::owner_write);
}

TEST(MemoryFiles, ReadsThroughButNeverWritesThrough) {
    const auto shipped = std::make_shared<MemoryFiles>();
    shipped->Replace("/a", "one");
    shipped->Replace("/b", "two");
    MemoryFiles files(shipped);
    EXPECT_EQ(files.Read("/a"), "one");

    files.Append("/a", "+");
    // The upper store has to remember the removal, or the shipped file would show through again.
    files.Remove("/b");
    EXPECT_EQ(files.Read("/a"), "one+");
    EXPECT_FALSE(files.Exists("/b"));
    EXPECT_EQ(shipped->Read("/a"), "one");
    EXPECT_TRUE(shipped->Exists("/b"));
}

}  // namespace
