/*
 * Gives asset requests one set of result numbers, with a text for each.
 * AnalyzeFileDownloaderStatusCode brings a downloader's code into this set, and GetMessage has a
 * text for the result. The set partly shares its numbers with the downloader's, and both functions
 * depend on that overlap.
 */
#pragma once

#include "framework/web/file_downloader_status_code.h"

namespace gb::Vorlen::Assets {

/// How a request for an asset ended.
struct AssetsRequestStatusCode {
  static constexpr int Success = 0;
  static constexpr int UnknownError = 1;
  static constexpr int ResourceSaveFailed = 100;
  static constexpr int NoSpaceOnDisk = 101;
  static constexpr int ResourceLoadFailed = 200;
  static constexpr int BadWebRequest = 400;
  static constexpr int WebRequestCanceled = 401;
  // Comes from the assets service itself, when another request is already fetching the same
  // variant; the translation below does not produce it.
  static constexpr int AlreadyDownloading = 402;
  static constexpr int ClientClosedRequest = 499;
  static constexpr int ServerError = 500;

  static constexpr int AnalyzeFileDownloaderStatusCode(int code) {
    using Download = Web::FileDownloaderStatusCode;
    switch (code) {
      // The one listed code that changes its number: here it counts as a failed save, 100.
      case Download::FileAlreadyExist:
        return ResourceSaveFailed;
      // These have the same number in both sets.
      case Download::Success:
      case Download::FileSaveFailed:
      case Download::NoSpaceOnDisk:
      case Download::BadWebRequest:
      case Download::WebRequestCanceled:
      case Download::ServerError:
        return code;
      // Numbers outside the list become 1 instead of passing through, so GetMessage can name the
      // result.
      default:
        return UnknownError;
    }
  }

  /// Null for an unknown code.
  static constexpr const char* GetMessage(int code) {
    switch (code) {
      case Success:
        return "Loading the resource has loaded successfully.";
      case UnknownError:
        return "Unknown assets request error.";
      case ResourceSaveFailed:
        return "Unknown error while saving the resource on disk.";
      case NoSpaceOnDisk:
        return "Not enough space on disk to save the resource.";
      case ResourceLoadFailed:
        return "Unknown error while loading the resource to memory.";
      case BadWebRequest:
        return "Invalid web request. Check settings of the resource variant in the config.";
      case AlreadyDownloading:
        return "Already downloading the assets resource by another request.";
      case ClientClosedRequest:
        return "Client closed the request.";
      // These texts come from the downloader's set, which works because 401 and 500 are the same
      // codes there.
      case WebRequestCanceled:
      case ServerError:
        return Web::FileDownloaderStatusCode::GetMessage(code);
      default:
        return nullptr;
    }
  }
};

}  // namespace gb::Vorlen::Assets
