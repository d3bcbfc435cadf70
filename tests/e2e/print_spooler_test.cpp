// A return printed through the real spooler: a CUPS server of the test's
// own (in a private directory, on a local socket) with a raw queue whose
// device is a socket this test listens on, reached through `lp` as the
// printer port's default mapping. The bytes that arrive are the bytes the
// same run writes to a file.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/harness.h"

namespace fs = std::filesystem;

namespace {

const std::string kReturn =
    "<A-1>Nsmith<Enter>y"
    "John<Tab>Smith<Tab>123-45-6789<Tab><Tab><Tab><Tab>1 Main St<Tab>Springfield IL 62701<Tab>"
    "Y<Tab><Tab>Teacher<Tab><Tab>1<Tab>"
    "<A-w>wa<Enter>T<Enter><Enter><Enter><Enter><Enter>30000<Enter><Enter>4000<Enter>30000<Enter>1860<Enter>"
    "<A-1>eY<Enter><A-o>c";

int RunTool(const std::vector<std::string>& args) {
  pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    freopen("/dev/null", "w", stdout);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The private CUPS server: directories owned by "lp", which it runs its
// jobs as; started in the foreground as a child and stopped at the end.
class PrivateCups {
 public:
  bool Start(std::string* why) {
    passwd* lp = getpwnam("lp");
    if (!lp) return *why = "no user lp", false;
    char pattern[] = "/tmp/qfil95-cups-XXXXXX";
    dir_ = mkdtemp(pattern);
    for (const char* d : {"conf", "spool", "cache", "state", "tmp", "log"}) fs::create_directories(dir_ / d);
    socket_ = (dir_ / "cups.sock").string();
    std::ofstream(dir_ / "conf/cupsd.conf")
        << "Listen " << socket_ << "\nLogLevel warn\nBrowsing Off\nDefaultAuthType None\nWebInterface No\n"
        << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        << "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n";
    std::string d = dir_.string();
    std::ofstream(dir_ / "conf/cups-files.conf")
        << "User lp\nGroup lp\nSystemGroup root\nServerRoot " << d << "/conf\nRequestRoot " << d
        << "/spool\nCacheDir " << d << "/cache\nStateDir " << d << "/state\nTempDir " << d
        << "/tmp\nAccessLog " << d << "/log/access_log\nErrorLog " << d << "/log/error_log\nPageLog " << d
        << "/log/page_log\n";
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
      if (chown(entry.path().c_str(), lp->pw_uid, lp->pw_gid) != 0) return *why = "chown failed", false;
    if (chown(dir_.c_str(), lp->pw_uid, lp->pw_gid) != 0) return *why = "chown failed", false;
    fs::permissions(dir_, fs::perms(0755));

    pid_ = fork();
    if (pid_ == 0) {
      std::string conf = d + "/conf/cupsd.conf", files = d + "/conf/cups-files.conf";
      freopen((d + "/cupsd.out").c_str(), "w", stdout);
      freopen((d + "/cupsd.out").c_str(), "a", stderr);
      execlp("cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    setenv("CUPS_SERVER", socket_.c_str(), 1);
    for (int i = 0; i < 100; ++i) {
      if (fs::exists(socket_) && RunTool({"lpstat", "-r"}) == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return *why = "cupsd did not start: " + Log(), false;
  }
  std::string Log() const {
    std::ifstream in(dir_ / "log/error_log");
    std::stringstream s;
    s << in.rdbuf() << std::ifstream(dir_ / "cupsd.out").rdbuf();
    return s.str();
  }
  ~PrivateCups() {
    unsetenv("CUPS_SERVER");
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (!dir_.empty()) fs::remove_all(dir_);
  }

 private:
  fs::path dir_;
  std::string socket_;
  pid_t pid_ = -1;
};

// The printer at the end of the raw queue: a socket on the loopback that
// takes one connection and keeps what comes until it closes.
class SocketPrinter {
 public:
  SocketPrinter() {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(fd_, 1);
    socklen_t n = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
    port_ = ntohs(a.sin_port);
  }
  ~SocketPrinter() { close(fd_); }
  int port() const { return port_; }
  // What one job delivers, waiting at most `seconds` for it.
  std::string Receive(int seconds) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, seconds * 1000) != 1) return std::string();
    int c = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    std::string data;
    char buffer[65536];
    for (;;) {
      pollfd q{c, POLLIN, 0};
      if (poll(&q, 1, seconds * 1000) != 1) break;
      ssize_t got = read(c, buffer, sizeof buffer);
      if (got <= 0) break;
      data.append(buffer, static_cast<size_t>(got));
    }
    close(c);
    return data;
  }

 private:
  int fd_ = -1;
  int port_ = 0;
};

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(PrintSpooler, AReturnPrintedThroughLpArrivesByteForByte) {
  bool usable = getuid() == 0 && RunTool({"sh", "-c", "command -v cupsd && command -v lp && command -v lpadmin"}) == 0;
  if (!usable) {
    if (std::getenv("CI")) FAIL() << "the spooler test needs root and the cups packages (scripts/deps.sh)";
    GTEST_SKIP() << "needs root and the cups packages";
  }
  PrivateCups cups;
  std::string why;
  ASSERT_TRUE(cups.Start(&why)) << why;
  SocketPrinter printer;
  ASSERT_EQ(RunTool({"lpadmin", "-p", "qfil95raw", "-E", "-v", "socket://127.0.0.1:" + std::to_string(printer.port())}),
            0)
      << cups.Log();
  ASSERT_EQ(RunTool({"lpadmin", "-d", "qfil95raw"}), 0);

  // LPT1 unmapped: the spooler's default queue.
  unsetenv("QFIL95_LPT1");
  std::string dir = e2e::MakeDataDir();
  e2e::Result r = e2e::Run(kReturn + "<A-p>fp<dump>", {}, dir);
  std::string received = printer.Receive(30);
  ASSERT_FALSE(received.empty()) << cups.Log() << (r.screens.empty() ? r.errors : r.Last().Row(22));

  std::string fileDir = e2e::MakeDataDir();
  e2e::Run(kReturn + "<A-p>foRETURN.PRN<Enter>", {}, fileDir);
  std::string printed = Read(fs::path(fileDir) / "RETURN.PRN");
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(received.size(), printed.size());
  EXPECT_TRUE(received == printed) << "the spooler changed the bytes";
}

}  // namespace
