// The file helpers on a fresh temporary folder, and the document functions built on them: naming
// the current document's file, closing a document, and its properties record.
#include "document/FileHelpers.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <thread>
#include <tuple>

#include <nlohmann/json.hpp>

#include "AICloudDocument.h"
#include "AIDocumentList.h"
#include "document/CurDocumentProperties.h"
#include "document/DocumentFiles.h"
#include "document/FolderCopy.h"
#include "plugin_file_path_fixture.h"

namespace {

namespace fs = std::filesystem;

class FileHelpersTest : public PluginFilePathTest {
 protected:
  void SetUp() override {
    PluginFilePathTest::SetUp();
    static int made = 0;
    // The process id keeps test programs running at the same time apart, and the counter keeps the
    // tests of one program apart: process 812 makes tolv-files-812-1, then tolv-files-812-2.
    folder_ = fs::temp_directory_path() / ("tolv-files-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    // Process ids come round again, so a killed run may have left a folder of this very name.
    // Several tests count the folder's entries, and leftovers would upset the counts.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    host::App().world.homeFolder = folder_.string();
  }

  void TearDown() override {
    fs::remove_all(folder_);
    PluginFilePathTest::TearDown();
  }

  // The stream is a temporary, so the file is flushed and closed before its path is returned, and
  // a helper can read it at once. Folders in the name must exist already; a file that can't be
  // opened is passed over silently.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name) << text;
    return (folder_ / name).string();
  }

  // A file that can't be opened reads as an empty string, so a match with non-empty text also
  // shows that the file is there.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path folder_;
};

TEST_F(FileHelpersTest, CreatesMissingFoldersWithoutMovingTheWorkingFolder) {
  const fs::path working = fs::current_path();
  ai::FilePath made;
  const std::string nested = (folder_ / "a" / "b").string();
  ASSERT_TRUE(CreateNewDirectory(nested, made));
  EXPECT_EQ(made.GetFullPath().as_UTF8(), nested);
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_EQ(fs::current_path(), working);

  Write("a/b/kept.txt", "kept");
  EXPECT_TRUE(CreateNewDirectory(nested, made)) << "an existing folder is fine";
  EXPECT_EQ(Read(folder_ / "a" / "b" / "kept.txt"), "kept");

  // One path object goes through all the refused calls, so the check at the end shows that none of
  // them wrote to it.
  ai::FilePath untouched;
  EXPECT_FALSE(CreateNewDirectory("", untouched));
  EXPECT_FALSE(CreateNewDirectory("~", untouched)) << "the home folder written short";
  EXPECT_FALSE(CreateNewDirectory("/tolv-no-such-top-folder/x", untouched));
  EXPECT_FALSE(fs::exists("/tolv-no-such-top-folder"));
  EXPECT_FALSE(CreateNewDirectory(Write("file", "") + "/below", untouched)) << "a file is in the way";
  EXPECT_TRUE(untouched.IsEmpty());
}

TEST_F(FileHelpersTest, AOneCharacterNameIsAFolderLikeAnyOther) {
  const fs::path working = fs::current_path();
  fs::create_directory(folder_ / "z");
  Write("z/kept.txt", "kept");
  // A bare name is taken from the working folder, which belongs to the whole process. The results
  // are kept and the old folder put back before anything is checked, so nothing later runs from a
  // folder that TearDown removes.
  fs::current_path(folder_);
  ai::FilePath made;
  const bool existing = CreateNewDirectory("z", made);
  const bool created = CreateNewDirectory("y", made);
  fs::current_path(working);
  EXPECT_TRUE(existing);
  EXPECT_TRUE(created);
  EXPECT_EQ(made.GetFullPath().as_UTF8(), (folder_ / "y").string());
  EXPECT_TRUE(fs::is_directory(folder_ / "y"));
  EXPECT_EQ(Read(folder_ / "z" / "kept.txt"), "kept");
}

TEST_F(FileHelpersTest, ExtensionIsWhatFollowsTheLastDotOfTheName) {
  // Only a dot in the last part of the path counts: in /a/b.c/d it belongs to a folder, and a
  // backslash separates parts too, so /a/b.c\d has no extension either. A leading dot counts, so
  // .profile gives profile. The letter case is kept.
  const std::pair<const char*, const char*> cases[] = {
      {"/a/b.AI", "AI"},          {"/a/b.c/d", ""},   {"/a/b.", ""},     {"/a/b", ""},
      {"/a/.profile", "profile"}, {"b.tar.gz", "gz"}, {"/a/b.c\\d", ""},
  };
  for (const auto& [path, extension] : cases) EXPECT_EQ(StringPathExtension(path), extension) << path;
}

TEST_F(FileHelpersTest, CopiesRemovesAndTestsFilesWithoutThrowing) {
  const std::string source = Write("source.ai", "new");
  const std::string destination = Write("destination.ai", "old");
  EXPECT_TRUE(CopyFileOrFolder(source, FindCopyTarget(source, destination)));
  EXPECT_EQ(Read(destination), "new");

  EXPECT_TRUE(FileExists(source));
  EXPECT_TRUE(FileExists(folder_.string())) << "a folder exists too";
  EXPECT_TRUE(RemoveFile(source));
  EXPECT_FALSE(RemoveFile(source)) << "nothing left to remove";
  EXPECT_FALSE(FileExists(source));

  // The length 2 keeps the NUL byte in the name. Passed on as a C string, the name would end there
  // and mean destination.ai itself, and RemoveFile would delete a file nobody named; the last
  // check shows it is still there.
  const std::string withNul = destination + std::string("\0x", 2);
  EXPECT_FALSE(FileExists(withNul));
  EXPECT_FALSE(RemoveFile(withNul));
  EXPECT_TRUE(fs::exists(destination));
}

TEST_F(FileHelpersTest, ReplacingByCopyLeavesTheDestinationWholeOnFailure) {
  const std::string destination = Write("destination.ai", "old");
  EXPECT_FALSE(ReplaceFileByCopy((folder_ / "missing.ai").string(), destination));
  EXPECT_EQ(Read(destination), "old");
  EXPECT_TRUE(ReplaceFileByCopy(Write("source.ai", "new"), destination));
  EXPECT_EQ(Read(destination), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2) << "no temporary file left";
}

namespace {

std::atomic<int> interruptionsTaken{0};
std::atomic<bool> interruptedBesideACopy{false};
// Descriptor of the folder the handler looks through. It must be open before the first signal is
// sent and stay open until the last one is handled.
int copyFolder = -1;

// Whether the folder holds a file that the helpers make beside a target. Read with the system
// calls themselves, which a signal handler may make.
bool HoldsAFileBeside(int folder) {
  // The buffer is read in place as dirent64 records, hence the alignment. The descriptor keeps its
  // position between calls, so without going back to the start a second look would begin at the
  // end and find nothing.
  alignas(dirent64) char entries[4096];
  ::lseek(folder, 0, SEEK_SET);
  for (long size = 0; (size = ::syscall(SYS_getdents64, folder, entries, sizeof entries)) > 0;) {
    // Records differ in length with their names, so each step goes by the record's own d_reclen:
    // after a record of 32 bytes at 0, the next is read at 32.
    for (long at = 0; at < size; at += reinterpret_cast<const dirent64*>(entries + at)->d_reclen) {
      if (std::strncmp(reinterpret_cast<const dirent64*>(entries + at)->d_name, ".zelvo-", 7) == 0) return true;
    }
  }
  return false;
}

void NoteInterruption(int) {
  ++interruptionsTaken;
  if (HoldsAFileBeside(copyFolder)) interruptedBesideACopy = true;
}

// Copies the source over the destination while SIGINT, taken by `handler`, comes to this thread
// every 50 microseconds; whether the copy succeeded.
bool CopyWhileInterrupted(const std::string& source, const std::string& destination, void (*handler)(int)) {
  struct sigaction taking {};
  taking.sa_handler = handler;
  taking.sa_flags = SA_RESTART;
  struct sigaction before {};
  EXPECT_EQ(::sigaction(SIGINT, &taking, &before), 0);
  std::atomic<bool> copying{true};
  // Taken here because pthread_self inside the lambda would name the interrupter, and the signals
  // would go to the wrong thread.
  const pthread_t copier = ::pthread_self();
  std::thread interrupter([&] {
    while (copying) {
      ::pthread_kill(copier, SIGINT);
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  });
  const bool copied = ReplaceFileByCopy(source, destination);
  copying = false;
  // The sender must be finished before the old handling comes back. A SIGINT sent after that would
  // meet it, and by default that ends the whole test program.
  interrupter.join();
  ::sigaction(SIGINT, &before, nullptr);
  return copied;
}

}  // namespace

// The host removes what it made when it is interrupted, but not the plug-in's copy beside the
// destination: the copy holds interruptions back, stops at one, and lets it through only once the
// partial copy is removed, the destination as it was.
TEST_F(FileHelpersTest, AnInterruptionStopsACopyAndFindsNoPartialCopyBesideTheDestination) {
  const std::string source = (folder_ / "source.tif").string();
  std::ofstream(source) << std::string(64 << 20, 'x');
  const std::string destination = Write("destination.tif", "old");
  copyFolder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(copyFolder, 0);
  const bool copied = CopyWhileInterrupted(source, destination, NoteInterruption);
  ::close(copyFolder);

  EXPECT_FALSE(copied);
  EXPECT_EQ(Read(destination), "old");
  // Without this, the last check could hold just because the handler never ran.
  EXPECT_GT(interruptionsTaken, 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2) << "no partial copy left";
  EXPECT_FALSE(interruptedBesideACopy) << "an interruption found a copy beside the destination";
}

// An interruption the host ignores goes nowhere when it is let through, and stops no copy.
TEST_F(FileHelpersTest, AnIgnoredInterruptionStopsNoCopy) {
  const std::string source = (folder_ / "source.tif").string();
  std::ofstream(source) << std::string(16 << 20, 'x');
  const std::string destination = Write("destination.tif", "old");
  // SIG_IGN makes the kernel drop each SIGINT, so no handler runs. The sizes then tell the
  // outcome: 16777216 bytes once copied, 3 if the old text were still there.
  EXPECT_TRUE(CopyWhileInterrupted(source, destination, SIG_IGN));
  EXPECT_EQ(fs::file_size(destination), fs::file_size(source));
}

// A new file is made only where nothing stands, a link included, with the permissions asked for.
TEST_F(FileHelpersTest, NewFilesAreCreatedExclusivelyWithTheirMode) {
  const std::string taken = Write("taken", "old");
  const std::string link = (folder_ / "link").string();
  // The link's target doesn't exist. Opening the link for writing in the ordinary way would create
  // it, which the check on target would reveal.
  fs::create_symlink(folder_ / "target", link);
  // WriteNewFile gives a result that counts as true when it fails and as false when the file was
  // made, the reverse of the bool helpers here. The three paths fail for a file in the way, a link
  // in the way and a missing folder.
  for (const std::string& path : {taken, link, (folder_ / "missing" / "new").string()})
    EXPECT_TRUE(WriteNewFile(path, "new", kOwnerOnly)) << path;
  EXPECT_EQ(Read(taken), "old");
  EXPECT_FALSE(fs::exists(folder_ / "target")) << "the link was followed";

  // The mask belongs to the process and takes bits away from the mode of a new file, so it is
  // fixed at 022 to make the results predictable: 0600 loses nothing to it, while the shared file
  // ends at 0644, without write permission for group and others.
  const mode_t umask = ::umask(022);
  for (const auto& [name, mode, expected] :
       {std::tuple{"private", kOwnerOnly, fs::perms(0600)}, std::tuple{"shared", kEveryone, fs::perms(0644)}}) {
    const std::string path = (folder_ / name).string();
    EXPECT_FALSE(WriteNewFile(path, "bytes", mode)) << name;
    EXPECT_EQ(Read(path), "bytes");
    EXPECT_EQ(fs::status(path).permissions(), expected) << name;
  }
  ::umask(umask);

  // The probe leaves nothing behind, and fails where no file can be put.
  const auto entries = [this] { return std::distance(fs::directory_iterator(folder_), fs::directory_iterator()); };
  const auto before = entries();
  EXPECT_TRUE(CanReplaceFile(taken));
  EXPECT_EQ(entries(), before);
  EXPECT_FALSE(CanReplaceFile((folder_ / "missing" / "file").string()));
  EXPECT_FALSE(CanReplaceFile(folder_.string())) << "a folder is never replaced";
}

// The bytes written whole through the atomic writer.
bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  // The callback answers whether the content is complete: a short fwrite gives false. With no
  // bytes both counts are 0, so an empty write counts as complete.
  return WriteFileAtomicallyWith(
      path, [bytes](std::FILE* file) { return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size(); });
}

TEST_F(FileHelpersTest, AtomicWritesReplaceWholeOrLeaveTheTargetAsItWas) {
  const std::string target = Write("image.png", "old");
  // Names a copy in progress would take are passed over.
  Write(".zelvo-0", "someone else's");
  ASSERT_TRUE(WriteFileAtomically(target, std::string("new\0bytes", 9)));
  EXPECT_EQ(Read(target), std::string("new\0bytes", 9));
  EXPECT_EQ(Read((folder_ / ".zelvo-0").string()), "someone else's");
  fs::create_directory(folder_ / "folder");
  Write("folder/inside", "x");
  EXPECT_FALSE(WriteFileAtomically((folder_ / "folder").string(), "new"));
  EXPECT_TRUE(fs::is_directory(folder_ / "folder"));
  EXPECT_FALSE(WriteFileAtomically((folder_ / "missing" / "image.png").string(), "new"));
  EXPECT_FALSE(WriteFileAtomically(target + std::string("\0x", 2), "new"));
  EXPECT_EQ(Read(target), std::string("new\0bytes", 9));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 3) << "no temporary file left";
}

// Files left beside a target by writers killed part-way, under any number of the names the
// helpers give their files, never stop a write and stay as they were: files, a link that points
// nowhere and a folder.
TEST_F(FileHelpersTest, LeftoversBesideATargetNeverStopAWriteAndStayAsTheyWere) {
  const std::string target = Write("image.png", "old");
  const std::string source = Write("source", "copied");
  constexpr int kLeftovers = 300;
  for (int n = 0; n < kLeftovers; ++n) Write(".zelvo-" + std::to_string(n), "left " + std::to_string(n));
  fs::create_symlink("/nonexistent/dir", folder_ / ".zelvo-link");
  fs::create_directory(folder_ / ".zelvo-folder");

  EXPECT_TRUE(CanReplaceFile(target));
  EXPECT_TRUE(ReplaceFileByCopy(source, target));
  EXPECT_EQ(Read(target), "copied");
  EXPECT_TRUE(WriteFileAtomically(target, "written"));
  EXPECT_EQ(Read(target), "written");

  for (int n = 0; n < kLeftovers; ++n)
    EXPECT_EQ(Read(folder_ / (".zelvo-" + std::to_string(n))), "left " + std::to_string(n));
  EXPECT_EQ(fs::read_symlink(folder_ / ".zelvo-link"), "/nonexistent/dir");
  EXPECT_TRUE(fs::is_empty(folder_ / ".zelvo-folder"));
  // Besides the 300 numbered files there are the target, the source, the link and the folder: 304
  // entries.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), kLeftovers + 4)
      << "no file of the helpers left";
}

// A file whose name is as long as the folder takes is replaced through each helper, which makes its
// new file under a name of its own; a name one byte longer doesn't fit.
TEST_F(FileHelpersTest, ANameAsLongAsTheFolderTakesIsReplacedWhole) {
  // pathconf gives -1 when there is no limit or it fails, and the assertion stops that before it
  // becomes a string length. With a limit of 255 the target's name has 255 bytes, so a temporary
  // name made by adding to it couldn't be created.
  const long longest = ::pathconf(folder_.c_str(), _PC_NAME_MAX);
  ASSERT_GT(longest, 0);
  const std::string target = Write(std::string(static_cast<size_t>(longest), 'n'), "old");
  EXPECT_TRUE(NameFitsItsFolder(target));
  EXPECT_FALSE(NameFitsItsFolder(target + "n"));
  EXPECT_TRUE(CanReplaceFile(target));
  EXPECT_TRUE(ReplaceFileByCopy(Write("source", "copied"), target));
  EXPECT_EQ(Read(target), "copied");
  EXPECT_TRUE(WriteFileAtomically(target, "written"));
  EXPECT_EQ(Read(target), "written");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2) << "no temporary file left";
}

TEST_F(FileHelpersTest, TildeSlashStartsInTheHomeFolder) {
  const std::string home = folder_.string();
  const std::pair<std::string, std::string> expanded[] = {
      {"~/Desktop/x.ai", home + "/Desktop/x.ai"},
      {"~/", home + "/"},
  };
  for (const auto& [path, wanted] : expanded) {
    std::string out = "untouched";
    EXPECT_TRUE(UserPathToAbsPath(path, out)) << path;
    EXPECT_EQ(out, wanted);
  }
  // Only a path that begins with a tilde and a slash is expanded. For these the answer is false
  // and the output stays as it was, so a caller must go on with the path it passed in.
  for (const char* kept : {"~", "~name/x.ai", "/a/~/b", "", "x~/y"}) {
    std::string out = "untouched";
    EXPECT_FALSE(UserPathToAbsPath(kept, out)) << kept;
    EXPECT_EQ(out, "untouched");
  }
  host::App().world.homeFolder = home + "/";
  std::string out;
  ASSERT_TRUE(UserPathToAbsPath("~/x", out));
  EXPECT_EQ(out, home + "/x") << "one separator between the home folder and the rest";
}

// A cloud suite whose information is whatever the test says.
ai::UnicodeString gCloudInfo;
// The suite holds plain function pointers, so the lambda can't capture anything and takes its
// answer from the global. It reports success for whatever text is set, so unusable information has
// to be recognised by its content. The other three entries are null and must not be called.
const AICloudDocumentSuite kFixedCloudInfo = {[](AIDocumentHandle, ai::UnicodeString* info) {
                                                *info = gCloudInfo;
                                                return kNoErr;
                                              },
                                              nullptr, nullptr, nullptr};

TEST_F(FileHelpersTest, CurrentDocumentSpecsNameTheFileOrTheCloudPath) {
  std::string path = "untouched";
  int16_t model = 0;
  EXPECT_FALSE(GetCurDocSpecs(path, model)) << "no document";
  Open(R"([{"art": []}])", R"(, "colorModel": "CMYK")");
  EXPECT_FALSE(GetCurDocSpecs(path, model)) << "never saved";
  EXPECT_EQ(path, "untouched");

  const std::string file = Write("card.ai", R"({"format": "tolv-document", "version": 1, "layers": [{"art": []}]})");
  host::OpenDocument(file);
  ASSERT_TRUE(GetCurDocSpecs(path, model));
  EXPECT_EQ(path, file);
  EXPECT_EQ(model, kDocRGBColor);

  const AICloudDocumentSuite* hostCloud = sAICloudDocument;
  sAICloudDocument = &kFixedCloudInfo;
  // The document from disk stays open throughout, so a cloud answer that can't be used makes the
  // call fail instead of falling back to the file's path. What follows /cloud-content/ is the
  // result. With nothing after it, a different start, no path entry or no JSON at all, there is
  // none.
  const std::pair<const char*, const char*> infos[] = {
      {R"({"path":"/cloud-content/Designs/Card.ai"})", "Designs/Card.ai"},
      {R"({"path":"/cloud-content/"})", nullptr},
      {R"({"path":"/elsewhere/Designs/Card.ai"})", nullptr},
      {R"({"name":"/cloud-content/Designs/Card.ai"})", nullptr},
      {"not JSON", nullptr},
  };
  for (const auto& [info, wanted] : infos) {
    gCloudInfo = ai::UnicodeString(info);
    path.clear();
    EXPECT_EQ(GetCurDocSpecs(path, model), wanted != nullptr) << info;
    if (wanted != nullptr) {
      EXPECT_EQ(path, wanted);
    }
  }
  sAICloudDocument = hostCloud;
}

// A document list whose close call answers success and closes nothing.
AIDocumentListSuite gClosesNothing;

TEST_F(FileHelpersTest, ClosingCountsADocumentStillHeldAsNotClosed) {
  const std::string file = Write("card.ai", R"({"format": "tolv-document", "version": 1, "layers": [{"art": []}]})");
  host::OpenDocument(file);
  const AIDocumentListSuite* hostList = sAIDocumentList;
  // Starts as a copy of the host's list, so that the calls other than Close still work.
  gClosesNothing = *hostList;
  gClosesNothing.Close = [](AIDocumentHandle) { return kNoErr; };
  sAIDocumentList = &gClosesNothing;
  std::string closed;
  // Close answers kNoErr, yet the document is still there: success is judged by whether the host
  // still holds it, not by the error code.
  EXPECT_FALSE(CloseCurrentDocument(file, closed, false));
  sAIDocumentList = hostList;
  EXPECT_EQ(host::App().documents.All().size(), 1u);

  EXPECT_TRUE(CloseCurrentDocument(file, closed, false));
  EXPECT_EQ(closed, file);
  EXPECT_TRUE(host::App().documents.All().empty());
  EXPECT_FALSE(CloseCurrentDocument("", closed, false)) << "nothing left to close";
}

// A document list whose close call closes the document only from its n-th call on.
AIDocumentListSuite gClosesLate;
const AIDocumentListSuite* gHostList = nullptr;
int gCloseCalls = 0;
int gClosesFrom = 0;

TEST_F(FileHelpersTest, ClosingAsksAgainWhileTheHostStillHoldsTheDocument) {
  // A row says from which call on Close works, whether the document ends up closed and how many
  // calls are made. The last row shows the limit: a host that would close on the fourth call is
  // asked three times, and the result is false.
  const struct {
    int closesFrom;
    bool closed;
    int calls;
  } cases[] = {{1, true, 1}, {2, true, 2}, {3, true, 3}, {4, false, 3}};
  const std::string file = Write("card.ai", R"({"format": "tolv-document", "version": 1, "layers": [{"art": []}]})");
  gHostList = sAIDocumentList;
  gClosesLate = *gHostList;
  gClosesLate.Close = [](AIDocumentHandle document) {
    // The counter goes up before the comparison. With gClosesFrom at 2, the first call compares 1
    // with 2 and answers kNoErr without closing; the second is passed on to the host.
    return ++gCloseCalls >= gClosesFrom ? gHostList->Close(document) : kNoErr;
  };
  for (const auto& c : cases) {
    host::OpenDocument(file);
    gCloseCalls = 0;
    gClosesFrom = c.closesFrom;
    sAIDocumentList = &gClosesLate;
    std::string closed;
    EXPECT_EQ(CloseCurrentDocument(file, closed, false), c.closed) << c.closesFrom;
    sAIDocumentList = gHostList;
    EXPECT_EQ(gCloseCalls, c.calls) << c.closesFrom;
    EXPECT_EQ(host::App().documents.All().empty(), c.closed) << c.closesFrom;
    if (!c.closed) {
      EXPECT_TRUE(CloseCurrentDocument(file, closed, false));
    }
  }
}

TEST_F(FileHelpersTest, PropertiesRecordReadsTheRasterResolutionWhenTheDocumentHasOne) {
  EXPECT_TRUE(CurDocumentProperties().WriteJson().is_null()) << "no document";
  Open(R"([{"art": []}])", R"(, "colorModel": "CMYK", "scale": 10)");
  // The whole record is compared, so an unexpected key fails too: without the rasterize entry
  // there must be no rasterEffectResolution. isSaved is true although this document wasn't opened
  // from a file, so it doesn't tell that one exists.
  EXPECT_EQ(CurDocumentProperties().WriteJson(),
            nlohmann::json::parse(R"({"scaleFactor": 10.0, "colorSpace": "CMYK", "isSaved": true})"));
  Open(R"([{"art": []}])", R"(, "dictionary": {"AI Auto Rasterize": {"dictionary": {"dpi.": 300}}})");
  EXPECT_EQ(CurDocumentProperties().WriteJson(),
            nlohmann::json::parse(
                R"({"scaleFactor": 1.0, "colorSpace": "RGB", "isSaved": true, "rasterEffectResolution": 300})"));
}

}  // namespace
