#pragma once
#include <string>

#include "print/printer_port.h"

namespace tevo {

// A raw job on a CUPS queue: the port's target names the queue, empty for the default
// destination. The server is the one libcups finds (CUPS_SERVER, client.conf, the local one).
PortError cups_job_open(PrinterPortState& port, const std::string& title);
PortError cups_job_write(PrinterPortState& port, const std::string& bytes);
// Closes the document (the job prints), or with `cancel` cancels the job.
PortError cups_job_close(PrinterPortState& port, bool cancel);

}  // namespace tevo
