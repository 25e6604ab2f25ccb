// The printer port on this system: a plain file, a device file, a CUPS raw queue.
#include "print/printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "loopback_printer.h"
#include "private_cupsd.h"

namespace tevo {
namespace {

namespace fs = std::filesystem;

std::string temp_dir() {
  // A writable array, because mkdtemp replaces the X's in place.
  char tmpl[] = "/tmp/tevo-port-XXXXXX";
  return ::mkdtemp(tmpl);
}

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void put_all(PrinterPortState& port, const std::string& bytes) {
  // One byte per call, as a print job sends them; the tests look for errors afterwards, at flush
  // or close.
  for (char c : bytes) printer_port_put(port, static_cast<uint8_t>(c));
}

std::string sample(size_t n) {
  std::string s;
  // 7 and 256 share no factor, so each run of 256 bytes holds every value once (0, 7, 14, ... and
  // 3 at i = 37), control codes and NUL included.
  for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(i * 7 % 256));
  return s;
}

TEST(PrinterPortFile, WritesEveryByteAndReportsAFullDisk) {
  const std::string dir = temp_dir();
  PrinterPortState port;
  port.kind = PrinterPortKind::file;
  port.target = dir + "/out.prn";
  const std::string bytes = sample(10000);
  ASSERT_EQ(printer_port_open(port, "job"), PortError::none);
  put_all(port, bytes);
  EXPECT_EQ(printer_port_close(port, false), PortError::none);
  EXPECT_EQ(read_all(port.target), bytes);
  // Bytes written to the file are not also collected in `captured`.
  EXPECT_EQ(port.captured, "");

  PrinterPortState full;
  full.kind = PrinterPortKind::file;
  // /dev/full opens normally but fails each write with ENOSPC, so the error can only show up after
  // the open.
  full.target = "/dev/full";
  ASSERT_EQ(printer_port_open(full, "job"), PortError::none);
  put_all(full, bytes);
  EXPECT_EQ(printer_port_close(full, false), PortError::disk_full);
  fs::remove_all(dir);
}

TEST(PrinterPortSetting, ReadFromTheProgramDirectory) {
  struct Case {
    std::string text;
    PrinterPortKind kind;
    std::string target;
  };
  // Blanks around the target and the CR of a CRLF line end are dropped, while the blank inside
  // "/tmp/x y.prn" stays.
  const Case cases[] = {
      {"", PrinterPortKind::cups, ""},
      {"cups office\n", PrinterPortKind::cups, "office"},
      {"# comment\n device /dev/usb/lp0 \n", PrinterPortKind::device, "/dev/usb/lp0"},
      {"file /tmp/x y.prn\r\n", PrinterPortKind::file, "/tmp/x y.prn"},
      {"device\n", PrinterPortKind::cups, ""},  // no path: the spooler's default
  };
  const std::string dir = temp_dir() + "/";
  for (const Case& c : cases) {
    // The empty case must come first: it runs with no PRINTER.SET at all, and later cases leave
    // one behind. Each later ofstream truncates the file and closes it before the setting is read.
    if (!c.text.empty()) std::ofstream(dir + "PRINTER.SET") << c.text;
    PrinterPortState port;
    read_printer_port_setting(port, dir);
    EXPECT_EQ(port.kind, c.kind) << c.text;
    EXPECT_EQ(port.target, c.target) << c.text;
  }
  fs::remove_all(dir);
}

TEST(PrinterPortDevice, ABusyDeviceKeepsEveryByteUntilItTakesThem) {
  const std::string dir = temp_dir();
  const std::string fifo = dir + "/lp0";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The read end has to be open before the port: a non-blocking open for writing fails on a FIFO
  // without a reader. O_NONBLOCK lets this open return without waiting for a writer.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  PrinterPortState port;
  port.kind = PrinterPortKind::device;
  port.target = fifo;
  ASSERT_EQ(printer_port_open(port, "job"), PortError::none);
  // More than the pipe holds: the device stops taking bytes while nobody reads.
  const std::string bytes = sample(300000);
  put_all(port, bytes);
  EXPECT_EQ(printer_port_flush(port), PortError::busy);
  EXPECT_FALSE(port.pending.empty());
  // The reader needs its own thread, because the close below must get rid of the pending bytes
  // while someone drains the pipe. A deferred task would not start until get(), after the close.
  auto drained = std::async(std::launch::async, [&] {
    std::string got;
    char buf[8192];
    for (;;) {
      pollfd p{reader, POLLIN, 0};
      ::poll(&p, 1, 2000);
      const ssize_t n = ::read(reader, buf, sizeof buf);
      // read gives 0 only once the pipe is empty and the port has closed its end; a poll that
      // times out leaves n at -1 and the loop goes on.
      if (n == 0) break;
      if (n > 0) got.append(buf, static_cast<size_t>(n));
    }
    return got;
  });
  EXPECT_EQ(printer_port_close(port, false), PortError::none);
  EXPECT_EQ(drained.get(), bytes);
  ::close(reader);
  fs::remove_all(dir);
}

TEST(PrinterPortDevice, MissingOrForbiddenDevices) {
  const std::string dir = temp_dir();
  PrinterPortState missing;
  missing.kind = PrinterPortKind::device;
  missing.target = dir + "/no-such-lp";
  EXPECT_EQ(printer_port_open(missing, "job"), PortError::not_found);
  EXPECT_FALSE(missing.open);

  // A device the user may not write (as root, a child that has given up root tries it).
  const std::string locked = dir + "/lp1";
  // mkdtemp creates the directory with mode 0700, so it is widened to 0755; otherwise the child
  // would be stopped at the directory and not at the file.
  std::ofstream(locked) << "";
  ::chmod(locked.c_str(), 0600);
  ::chmod(dir.c_str(), 0755);
  const pid_t child = ::fork();
  if (child == 0) {
    // Status 2 tells a failed setuid from a wrong port result, which is 1. _exit keeps the child
    // from running the exit handlers it inherited from the test process.
    if (::getuid() == 0 && ::setuid(65534) != 0) ::_exit(2);
    PrinterPortState port;
    port.kind = PrinterPortKind::device;
    port.target = locked;
    ::_exit(printer_port_open(port, "job") == PortError::no_permission ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  fs::remove_all(dir);
}

TEST(PrinterPortCups, RawJobsReachTheQueuesDeviceAndRefusalsAreReported) {
  // Declared before the cupsd, which needs its port, and so destroyed after it.
  test::LoopbackPrinter printer;
  test::PrivateCupsd cupsd(printer.port());
  ASSERT_TRUE(cupsd.started()) << cupsd.why();

  // NUL, ESC, form feed and high bytes all arrive as they are (raw, no filter).
  std::string bytes = sample(20000);
  // The length 7 is given because the literal starts with a NUL, which would otherwise end it at
  // once. The split before F14 keeps those characters out of the \x1B escape.
  bytes += std::string(
      "\x00\x1B\x1B"
      "F14\x0C",
      7);
  PrinterPortState port;
  port.kind = PrinterPortKind::cups;  // no queue named: the default destination
  ASSERT_EQ(printer_port_open(port, "\"B%s.TVO\""), PortError::none);
  // Opening resolves the unnamed target to the default queue and records its name.
  EXPECT_EQ(port.cups_destination, "raw");
  put_all(port, bytes);
  EXPECT_EQ(printer_port_close(port, false), PortError::none);
  EXPECT_EQ(printer.receive(20), bytes);

  // An unknown queue and one that refuses jobs are told apart, both already at open, before a byte
  // is put.
  PrinterPortState missing;
  missing.kind = PrinterPortKind::cups;
  missing.target = "nowhere";
  EXPECT_EQ(printer_port_open(missing, "job"), PortError::no_queue);

  PrinterPortState closed;
  closed.kind = PrinterPortKind::cups;
  closed.target = "closed";
  EXPECT_EQ(printer_port_open(closed, "job"), PortError::rejected);
  EXPECT_FALSE(closed.open);
}

}  // namespace
}  // namespace tevo
