/*
 * Collects the bytes of a print job and passes them to a CUPS job, a device or a file, or keeps
 * them in memory for the capture kind. printer_port_put fills `pending`, and printer_port_flush
 * sends it on once 4096 bytes are there, before a pause and at the close. Bytes not taken stay in
 * `pending` for a later flush, and port.error holds the outcome for the caller to check.
 */
#include "print/printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

#include "print/cups_job.h"

namespace tevo {

namespace {

constexpr size_t kFlushAt = 4096;

// busy is the one result that callers wait on and retry, so just the temporary errors EAGAIN and
// EBUSY map to it.
PortError from_errno(int e) {
  switch (e) {
    case EACCES:
    case EPERM:
    case EROFS:
      return PortError::no_permission;
    case ENOENT:
    case ENXIO:
    case ENODEV:
      return PortError::not_found;
    case ENOSPC:
    case EDQUOT:
      return PortError::disk_full;
    case EAGAIN:
    case EBUSY:
      return PortError::busy;
    default:
      return PortError::failed;
  }
}

// Removing CR as well lets a settings file with CR LF line ends read the same.
std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

}  // namespace

void printer_port_put(PrinterPortState& port, uint8_t byte) {
  if (port.kind == PrinterPortKind::capture || !port.open) {
    port.captured.push_back(static_cast<char>(byte));
    return;
  }
  port.pending.push_back(static_cast<char>(byte));
  if (port.pending.size() >= kFlushAt) printer_port_flush(port);
}

void printer_port_pause(PrinterPortState& port, int milliseconds) {
  if (port.kind == PrinterPortKind::capture) return;
  // Flushed first so that the printer gets the earlier bytes before the delay begins.
  printer_port_flush(port);
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

PortError printer_port_open(PrinterPortState& port, const std::string& title) {
  port.pending.clear();
  port.error = PortError::none;
  switch (port.kind) {
    case PrinterPortKind::capture:
      break;
    case PrinterPortKind::cups:
      port.error = cups_job_open(port, title);
      break;
    case PrinterPortKind::device:
      // O_NONBLOCK makes a full device return EAGAIN, reported as busy, where a plain write would
      // hang and keep the user from cancelling.
      port.fd = ::open(port.target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
      if (port.fd < 0) port.error = from_errno(errno);
      break;
    case PrinterPortKind::file:
      port.fd = ::open(port.target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (port.fd < 0) port.error = from_errno(errno);
      break;
  }
  port.open = port.error == PortError::none;
  return port.error;
}

PortError printer_port_flush(PrinterPortState& port) {
  // With nothing to send the stored error comes back unchanged; a caller that retries must clear
  // it first.
  if (!port.open || port.pending.empty()) return port.error;
  if (port.kind == PrinterPortKind::cups) {
    port.error = cups_job_write(port, port.pending);
    if (port.error == PortError::none) port.pending.clear();
    return port.error;
  }
  size_t done = 0;
  while (done < port.pending.size()) {
    const ssize_t n = ::write(port.fd, port.pending.data() + done, port.pending.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      port.error = from_errno(errno);
      break;
    }
    if (n == 0) {
      port.error = PortError::busy;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // Removes what was written even after an error, so a retry does not send it twice: of 4096 bytes
  // with 1000 taken, 3096 stay.
  port.pending.erase(0, done);
  if (port.pending.empty() && port.error == PortError::busy) port.error = PortError::none;
  return port.error;
}

PortError printer_port_close(PrinterPortState& port, bool cancel, int wait_ms) {
  // A second close does nothing and returns the result stored by the first.
  if (!port.open) return port.error;
  PortError result = PortError::none;
  if (!cancel) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    for (;;) {
      port.error = PortError::none;
      result = printer_port_flush(port);
      // At least one flush is tried, even with wait_ms 0. Only busy is retried, with poll waiting
      // up to 100 ms between tries.
      if (result != PortError::busy || std::chrono::steady_clock::now() >= until) break;
      pollfd p{port.fd, POLLOUT, 0};
      ::poll(&p, 1, 100);
    }
  }
  if (port.kind == PrinterPortKind::cups) {
    // A CUPS job whose last bytes could not be delivered is cancelled.
    const PortError closed = cups_job_close(port, cancel || result != PortError::none);
    if (result == PortError::none) result = closed;
  } else if (port.fd >= 0) {
    if (::close(port.fd) != 0 && result == PortError::none && !cancel) {
      result = from_errno(errno);
    }
    port.fd = -1;
  }
  port.pending.clear();
  port.open = false;
  port.error = result;
  return result;
}

void read_printer_port_setting(PrinterPortState& port, const std::string& program_dir) {
  port.kind = PrinterPortKind::cups;
  port.target.clear();
  // The name is appended as it is, so program_dir must end with its separator. If the file cannot
  // be opened, CUPS with an empty target stays.
  std::ifstream in(program_dir + "PRINTER.SET");
  std::string line;
  while (std::getline(in, line)) {
    line = trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    const size_t space = line.find_first_of(" \t");
    const std::string word = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : trimmed(line.substr(space));
    if (word == "cups") {
      port.kind = PrinterPortKind::cups;
      port.target = rest;
    } else if (word == "device" && !rest.empty()) {
      port.kind = PrinterPortKind::device;
      port.target = rest;
    } else if (word == "file" && !rest.empty()) {
      port.kind = PrinterPortKind::file;
      port.target = rest;
    }
    // The first line that is neither blank nor a # comment decides, even when its word is unknown
    // or its target is missing; the CUPS default then stays.
    return;
  }
}

}  // namespace tevo
