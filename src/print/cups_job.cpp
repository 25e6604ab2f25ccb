#include "print/cups_job.h"

#include <cups/cups.h>

namespace tevo {

PortError cups_job_open(PrinterPortState& port, const std::string& title) {
  cups_dest_t* dest = cupsGetNamedDest(
      CUPS_HTTP_DEFAULT, port.target.empty() ? nullptr : port.target.c_str(), nullptr);
  if (dest == nullptr) return PortError::no_queue;
  port.cups_destination = dest->name;
  cupsFreeDests(1, dest);
  const char* queue = port.cups_destination.c_str();
  port.cups_job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue, title.c_str(), 0, nullptr);
  if (port.cups_job == 0) {
    return cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? PortError::no_queue
                                                         : PortError::rejected;
  }
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue, port.cups_job, title.c_str(), CUPS_FORMAT_RAW,
                        1) != HTTP_STATUS_CONTINUE) {
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue, port.cups_job, 0);
    port.cups_job = 0;
    return PortError::rejected;
  }
  return PortError::none;
}

PortError cups_job_write(PrinterPortState& port, const std::string& bytes) {
  if (port.cups_job == 0) return PortError::failed;
  if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE) {
    return PortError::rejected;
  }
  return PortError::none;
}

PortError cups_job_close(PrinterPortState& port, bool cancel) {
  if (port.cups_job == 0) return PortError::none;
  const char* queue = port.cups_destination.c_str();
  PortError result = PortError::none;
  const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue);
  if (cancel) {
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue, port.cups_job, 0);
  } else if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
    result = PortError::rejected;
  }
  port.cups_job = 0;
  return result;
}

}  // namespace tevo
