#pragma once

#include <optional>
#include <string>

#include "base/callback.h"
#include "base/event.h"
#include "base/result.h"
#include "framework/utility/file_utility.h"
#include "framework/web/file_downloader_status_code.h"
#include "platform/http/http_client.h"

namespace gb::Vorlen::Web {

/// Downloads one address into one file, and ends exactly once. The file appears whole or not at
/// all. Events come on the main thread; destroying the request drops them, and the file.
class FileDownloadRequest : public virtual Trackable {
 public:
  static constexpr int kDefaultTimeout = 60'000;

  /// `timeout` bounds, in milliseconds, every stretch without progress; below 1 it is ignored.
  FileDownloadRequest(std::string url, const std::string& path,
                      Utility::TargetDirectory directory = Utility::TargetDirectory::Global,
                      int timeout = kDefaultTimeout);
  /// Saves the file under the name that it has in the address.
  FileDownloadRequest(const std::string& url, Utility::TargetDirectory directory,
                      int timeout = kDefaultTimeout);

  Event<> DownloadProgressChanged;
  Event<float> DownloadProgressChangedTo;
  Event<> Succeded;
  Event<> Failed;
  /// Follows either of the two.
  Event<> Executed;

  void SetOverwriteIfExists(bool overwrite) { overwriteIfExists_ = overwrite; }
  /// The callback follows `Executed`. A destination that cannot be used fails inside the call.
  void StartDownload(Action callback = {});
  void CancelDownload();

  const std::string& FileUrl() const { return fileUrl_; }
  const std::string& DestinationPath() const { return destinationPath_; }
  float DownloadProgress() const { return progress_; }
  bool Completed() const { return completed_; }
  /// A `FileDownloaderStatusCode`.
  int StatusCode() const { return statusCode_; }
  const std::string& Error() const { return error_; }
  /// As the answer gave it.
  const std::optional<std::string>& ContentType() const { return contentType_; }

 private:
  struct Outcome {
    int statusCode = FileDownloaderStatusCode::Success;
    std::string error;
  };

  Outcome PrepareDestination() const;
  Outcome Save(const platform::HttpResponse& answer) const;
  void OnProgress(float progress);
  void Complete(Outcome outcome, const Action& callback);

  std::string fileUrl_;
  std::string destinationPath_;
  int timeout_;
  bool overwriteIfExists_ = false;
  std::optional<platform::HttpClient::RequestId> id_;
  float progress_ = 0;
  bool completed_ = false;
  int statusCode_ = FileDownloaderStatusCode::Success;
  std::string error_;
  std::optional<std::string> contentType_;
};

}  // namespace gb::Vorlen::Web
