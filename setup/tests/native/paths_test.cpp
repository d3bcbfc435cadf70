// Source and destination paths, item paths, the association value and the
// name put into dialog texts.
#include <gtest/gtest.h>

#include "install_paths.h"
#include "text_util.h"
#include "version_block.h"

namespace setup {
namespace {

TEST(Paths, SourceDirectory) {
  EXPECT_EQ(SourceDirectory("A:\\SETUP.EXE"), "A:\\");
  EXPECT_EQ(SourceDirectory("Z:\\kits\\disk1\\SETUP.EXE"), "Z:\\kits\\disk1\\");
  EXPECT_EQ(SourceDirectory("A:SETUP.EXE"), "A:\\");
}

TEST(Paths, DestinationByKindUnderTheExpandedName) {
  KnownDirectories dirs{"C:\\QFIL95", "C:\\WINDOWS\\SYSTEM", "C:\\WINDOWS", {"DATA", "FORMS"}};
  EXPECT_EQ(DestinationPath(dirs, kInstallDirectory, "A:\\QFIL95.EXE"), "C:\\QFIL95\\QFIL95.EXE");
  EXPECT_EQ(DestinationPath(dirs, kSystemDirectory, "A:\\S.DLL"), "C:\\WINDOWS\\SYSTEM\\S.DLL");
  EXPECT_EQ(DestinationPath(dirs, kWindowsDirectory, "W.INI"), "C:\\WINDOWS\\W.INI");
  EXPECT_EQ(DestinationPath(dirs, kFirstSubdirectory + 1, "A:\\sub\\F.LAY"), "C:\\QFIL95\\FORMS\\F.LAY");
  EXPECT_EQ(DestinationPath(dirs, kFirstSubdirectory + 2, "X"), "");
  // The default directory "C:\" less its backslash.
  dirs.install = "C:";
  EXPECT_EQ(DestinationPath(dirs, kInstallDirectory, "Q.EXE"), "C:\\Q.EXE");
}

TEST(Paths, ItemsAssociationNotepadReadMe) {
  ProgramItem withIcon{"QuickFile", "QFIL95.EXE", "Q.ICO"};
  ProgramItem plain{"Manual", "MAN.EXE", ""};
  EXPECT_EQ(ItemCommandPath("C:\\Q", withIcon), "C:\\Q\\QFIL95.EXE");
  EXPECT_EQ(ItemIconPath("C:\\Q", withIcon), "C:\\Q\\Q.ICO");
  EXPECT_EQ(ItemIconPath("C:\\Q", plain), "C:\\Q\\MAN.EXE");
  EXPECT_EQ(AssociationValue("C:\\Q", {"T95", "QFIL95.EXE"}), "C:\\Q\\QFIL95.EXE ^.T95");
  EXPECT_EQ(NotepadPath("C:\\WINDOWS"), "C:\\WINDOWS\\NOTEPAD.EXE");
  EXPECT_EQ(NotepadPath("C:\\"), "C:\\NOTEPAD.EXE");
  EXPECT_EQ(ReadMePath("C:\\Q", "README.TXT"), "C:\\Q\\README.TXT");
}

TEST(Texts, NameReplacesEveryPlaceholderLiterally) {
  EXPECT_EQ(PutName("Welcome to %s Setup.", "QuickFile"), "Welcome to QuickFile Setup.");
  EXPECT_EQ(PutName("%s and %s", "100%s%d"), "100%s%d and 100%s%d");
  EXPECT_EQ(PutName("50%", "x"), "50%");
  EXPECT_EQ(DropTrailingBackslash("C:\\Q\\"), "C:\\Q");
  EXPECT_EQ(DropTrailingBackslash("C:\\Q"), "C:\\Q");
}

TEST(Texts, VersionStringBlock) {
  const unsigned char usAnsi[] = {0x09, 0x04, 0xE4, 0x04};
  EXPECT_EQ(VersionStringBlock(usAnsi, 4), "\\StringFileInfo\\040904e4\\");
  const unsigned char german[] = {0x07, 0x04, 0xB0, 0x04};
  EXPECT_EQ(VersionStringBlock(german, 4), "\\StringFileInfo\\040704b0\\");
  EXPECT_EQ(VersionStringBlock(usAnsi, 8), "\\StringFileInfo\\040904E4\\");
  EXPECT_EQ(VersionStringBlock(nullptr, 0), "\\StringFileInfo\\040904E4\\");
}

}  // namespace
}  // namespace setup
