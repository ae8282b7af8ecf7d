/*
 * Downloads one address into one file and reports the end through events and a callback.
 * StartDownload prepares the destination, sends the request, and passes the answer through Save to
 * Complete, where a refused destination also ends up. The outcome is stored in the object before
 * the handlers run, so they can read it. Handlers may destroy the request, which is why a Lifetime
 * is checked between them.
 */
#include "framework/web/file_download_request.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "framework/logging/log.h"

namespace gb::Vorlen::Web {
namespace {

using Code = FileDownloaderStatusCode;
using platform::HttpFailure;
using Utility::FileUtility;

// Cuts the query and the fragment before looking for the last slash, as they may contain slashes
// themselves: "files/a.zip?from=x/y" gives "a.zip". Without a slash, npos + 1 wraps to 0 and the
// whole path is kept.
std::string FileNameIn(const std::string& url) {
  const std::string path = url.substr(0, url.find_first_of("?#"));
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

FileDownloadRequest::FileDownloadRequest(std::string url, const std::string& path,
                                         Utility::TargetDirectory directory, int timeout)
    : fileUrl_(std::move(url)),
      destinationPath_(FileUtility::GetGlobalPathToFile(path, directory)),
      timeout_(timeout < 1 ? kDefaultTimeout : timeout) {}

FileDownloadRequest::FileDownloadRequest(const std::string& url, Utility::TargetDirectory directory,
                                         int timeout)
    : FileDownloadRequest(url, FileNameIn(url), directory, timeout) {}

void FileDownloadRequest::StartDownload(Action callback) {
  // A refusal completes at once, so the handlers and the callback run before StartDownload
  // returns, and nothing is sent.
  if (Outcome refusal = PrepareDestination(); refusal.statusCode != Code::Success) {
    Complete(std::move(refusal), callback);
    return;
  }
  id_ = platform::HttpClient::Current().Send(
      this,
      {.url = fileUrl_,
       .timeout = {},
       .idleTimeout = {timeout_ * TimeSpan::kTicksPerMillisecond},
       .maxBodyBytes = platform::BodyLimit::kFile},
      [this, callback = std::move(callback)](const platform::HttpResponse& answer) {
        // Stored before Complete, so that the handlers can already read it. Nothing may touch the
        // request after Complete, as it may be gone.
        contentType_ = answer.Header("Content-Type");
        Complete(Save(answer), callback);
      },
      [this](float progress) { OnProgress(progress); });
}

void FileDownloadRequest::CancelDownload() {
  // Does nothing before a request was sent. An aborted one still completes, with the cancelled
  // status that Save gives it.
  if (id_) {
    platform::HttpClient::Current().Abort(*id_);
  }
}

FileDownloadRequest::Outcome FileDownloadRequest::PrepareDestination() const {
  if (!overwriteIfExists_ && FileExists(destinationPath_)) {
    return {Code::FileAlreadyExist,
            fmt::format("Destination target file ({0}) exists. Set OverwriteIfExists to true, if "
                        "you want to enable file overwrites.",
                        destinationPath_)};
  }
  std::error_code error;
  // Folders that already exist are no error. Creating them before sending finds an unusable
  // destination without spending a transfer on it.
  std::filesystem::create_directories(std::filesystem::path(destinationPath_).parent_path(), error);
  if (error == std::errc::no_space_on_device) {
    Log::ErrorFormat("Can't start download, because disk is full. HResult: {0}, Message: {1} ",
                     error.value(), error.message());
    return {Code::NoSpaceOnDisk, "There is no space on the disk."};
  }
  return error ? Outcome{Code::UnknownError, "IOException: " + error.message()} : Outcome{};
}

FileDownloadRequest::Outcome FileDownloadRequest::Save(const platform::HttpResponse& answer) const {
  // Abort and timeout are sorted out before the general failure, which reads its code from the
  // HTTP status and would lose the difference.
  if (answer.failure == HttpFailure::Aborted) {
    return {Code::WebRequestCanceled, "Request has been cancelled."};
  }
  if (answer.failure == HttpFailure::Timeout) {
    return {Code::Timeout, Code::GetMessage(Code::Timeout)};
  }
  if (!answer.IsSuccess()) {
    return {Code::AnalyzeHttpStatusCode(answer.status), answer.error};
  }
  // The file is written only here, from the complete body, so a failed or cancelled transfer
  // leaves an existing file as it was.
  const Result<> written = WriteFile(destinationPath_, answer.body);
  if (written) {
    return {};
  }
  const std::string& reason = written.GetError().message;
  // A full disk is recognised by finding the system's own text for ENOSPC in the message, so the
  // message has to keep that text.
  if (Contains(reason, std::strerror(ENOSPC))) {
    Log::Error("Can't start download, because disk is full");
    return {Code::NoSpaceOnDisk, "There is no space on the disk to download the file"};
  }
  return {Code::FileSaveFailed,
          fmt::format("Unhandled IO exception during file download.\n{0} ", reason)};
}

void FileDownloadRequest::OnProgress(float progress) {
  // Set before either event, so a handler of the one without an argument can read the value from
  // the request.
  progress_ = progress;
  const Lifetime life = this;
  DownloadProgressChanged.Raise();
  if (life.IsAlive()) {
    DownloadProgressChangedTo.Raise(progress);
  }
}

// Reports in a fixed order: success or failure, then Executed, then the callback. If a handler
// destroys the request, the later steps are skipped, the callback included.
void FileDownloadRequest::Complete(Outcome outcome, const Action& callback) {
  completed_ = true;
  statusCode_ = outcome.statusCode;
  error_ = std::move(outcome.error);
  // Any handler may destroy the request.
  const Lifetime life = this;
  (statusCode_ == Code::Success ? Succeded : Failed).Raise();
  if (life.IsAlive()) {
    Executed.Raise();
  }
  if (life.IsAlive()) {
    CallIfSet(callback);
  }
}

}  // namespace gb::Vorlen::Web
