#include "print/cups_job.h"

#include <cups/cups.h>

#include "platform/device_library.h"

namespace tevo {
namespace {

// The spooler's client library, opened when the first job is printed.
struct Cups {
  bool ok = false;
  decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
  decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
  decltype(&::cupsCreateJob) cupsCreateJob = nullptr;
  decltype(&::cupsLastError) cupsLastError = nullptr;
  decltype(&::cupsStartDocument) cupsStartDocument = nullptr;
  decltype(&::cupsCancelJob2) cupsCancelJob2 = nullptr;
  decltype(&::cupsWriteRequestData) cupsWriteRequestData = nullptr;
  decltype(&::cupsFinishDocument) cupsFinishDocument = nullptr;
};

const Cups& cups() {
  static const Cups api = [] {
    Cups a;
    platform::DeviceLibrary lib(TEVO_CUPS_SONAME);
    a.ok = lib.bind(a.cupsGetNamedDest, "cupsGetNamedDest") &&
           lib.bind(a.cupsFreeDests, "cupsFreeDests") &&
           lib.bind(a.cupsCreateJob, "cupsCreateJob") &&
           lib.bind(a.cupsLastError, "cupsLastError") &&
           lib.bind(a.cupsStartDocument, "cupsStartDocument") &&
           lib.bind(a.cupsCancelJob2, "cupsCancelJob2") &&
           lib.bind(a.cupsWriteRequestData, "cupsWriteRequestData") &&
           lib.bind(a.cupsFinishDocument, "cupsFinishDocument");
    return a;
  }();
  return api;
}

}  // namespace

PortError cups_job_open(PrinterPortState& port, const std::string& title) {
  const Cups& api = cups();
  if (!api.ok) return PortError::no_queue;  // no spooler to take the job
  cups_dest_t* dest = api.cupsGetNamedDest(
      CUPS_HTTP_DEFAULT, port.target.empty() ? nullptr : port.target.c_str(), nullptr);
  if (dest == nullptr) return PortError::no_queue;
  port.cups_destination = dest->name;
  api.cupsFreeDests(1, dest);
  const char* queue = port.cups_destination.c_str();
  port.cups_job = api.cupsCreateJob(CUPS_HTTP_DEFAULT, queue, title.c_str(), 0, nullptr);
  if (port.cups_job == 0) {
    return api.cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? PortError::no_queue
                                                             : PortError::rejected;
  }
  if (api.cupsStartDocument(CUPS_HTTP_DEFAULT, queue, port.cups_job, title.c_str(), CUPS_FORMAT_RAW,
                            1) != HTTP_STATUS_CONTINUE) {
    api.cupsCancelJob2(CUPS_HTTP_DEFAULT, queue, port.cups_job, 0);
    port.cups_job = 0;
    return PortError::rejected;
  }
  return PortError::none;
}

PortError cups_job_write(PrinterPortState& port, const std::string& bytes) {
  if (port.cups_job == 0) return PortError::failed;
  const Cups& api = cups();
  if (api.cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) !=
      HTTP_STATUS_CONTINUE) {
    return PortError::rejected;
  }
  return PortError::none;
}

PortError cups_job_close(PrinterPortState& port, bool cancel) {
  if (port.cups_job == 0) return PortError::none;
  const Cups& api = cups();
  const char* queue = port.cups_destination.c_str();
  PortError result = PortError::none;
  const ipp_status_t status = api.cupsFinishDocument(CUPS_HTTP_DEFAULT, queue);
  if (cancel) {
    api.cupsCancelJob2(CUPS_HTTP_DEFAULT, queue, port.cups_job, 0);
  } else if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
    result = PortError::rejected;
  }
  port.cups_job = 0;
  return result;
}

}  // namespace tevo
