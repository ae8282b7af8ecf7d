/*
 * Signs a form, compresses it on request, and posts it through a transport made anew for each
 * attempt. Send() puts the transport in pendingWebRequests_, which keeps it alive until its answer
 * comes; the callback then takes it out and passes the answer on. Abort() goes through the same
 * list.
 */
#include "cloud/game_host/game_host_request.h"

#include <zlib.h>

#include "base/clock.h"
#include "base/result.h"
#include "base/text.h"
#include "framework/logging/log.h"
#include "framework/types/reflection_utility.h"
#include "framework/utility/cryptography_utility.h"
#include "framework/utility/simple_guid.h"

namespace gb::Vorlen::GameHost {
namespace {

Result<std::string> Gzip(std::string& bytes) {
  // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own: 15
  // + 16 = 31.
  constexpr int kGzipWindowBits = MAX_WBITS + 16;
  constexpr int kMemoryLevel = 8;
  z_stream stream{};
  // The fastest level, as this runs within a frame.
  int status = deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                            Z_DEFAULT_STRATEGY);
  if (status != Z_OK) {
    return Error{zError(status)};
  }
  // deflateBound() gives the largest size the result can have, so a single deflate() with Z_FINISH
  // has room to end the stream; the string is cut to the written bytes afterwards.
  std::string packed(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  status = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) {
    return Error{zError(status)};
  }
  return packed;
}

// On failure the body and bodyIsGzip stay untouched, so the plain form goes out without a gzip
// header.
void Compress(FormPost& post) {
  Result<std::string> packed = Gzip(post.body);
  if (!packed) {
    Log::WarningFormat(
        "Exception while compressing request. Will send uncompressed data. For more details see "
        "the exception:\n{0}",
        packed.GetError().message);
    return;
  }
  // The body is not empty here, as SignedForm() adds two fields to every form, so the division
  // holds; 1200 bytes packed to 300 log 25%.
  Log::InfoFormat("Compressing request data. Data size after compression is {0}% of original size.",
                  packed->size() * 100 / post.body.size());
  post.body = std::move(*packed);
  post.bodyIsGzip = true;
}

}  // namespace

GameHostRequest::GameHostRequest(std::shared_ptr<const GameHostClientConfigNode> configNode)
    : configNode_(std::move(configNode)),
      webRequestType_(ReflectionUtility::GetTypeIncludingFormerNames(configNode_->webRequestType)) {
  // The instance is thrown away; it only tests the type, so that a wrong setting is logged before
  // the first request.
  if (!ReflectionUtility::CreateInstance<IWebRequest>(webRequestType_)) {
    Log::ErrorFormat("Invalid Web Request Type '{0}'", configNode_->webRequestType);
  }
}

void GameHostRequest::Send(const GameHostRequestArgs& args, int timeoutSeconds,
                           IWebRequest::Completion completion) {
  const auto transport = ReflectionUtility::CreateInstance<IWebRequest>(webRequestType_);
  if (!transport) {
    return completion({.isNetworkError = true, .error = "Invalid Web Request Type"});
  }
  FormPost post{.url = ReplaceAll(configNode_->serverEndpointUrlFormat, "{0}", args.EndpointName()),
                .body = SignedForm(args.parameters),
                .acceptCompressedResponse = args.acceptCompressedResponse,
                .timeoutSeconds = timeoutSeconds};
  if (args.compressRequest) {
    Compress(post);
  }
  Log::InfoFormat("Sending request '{0}' at '{1}'...", args.EndpointName(), Clock::RealTime());
  pendingWebRequests_.push_back(transport);
  transport->Send(std::move(post), [this, sent = std::weak_ptr(transport), completion,
                                    name = args.EndpointName()](const WebResponseData& response) {
    // The erase drops the list's reference while the transport is still calling; this one keeps it
    // alive until the callback returns. The capture is weak because a transport that holds its own
    // callback would otherwise never be freed.
    const auto keptUntilAnswered = sent.lock();
    std::erase(pendingWebRequests_, keptUntilAnswered);
    Log::InfoFormat(
        "Received response for request '{0}' at '{1}' with response code '{2}'.\nRequest error: "
        "'{3}'.",
        name, Clock::RealTime(), response.responseCode, response.error);
    completion(response);
  });
}

void GameHostRequest::Abort() {
  // Walks a copy, because a transport that answers during Abort() is erased from
  // pendingWebRequests_ by its callback.
  for (const auto& transport : std::vector(pendingWebRequests_)) {
    transport->Abort();
  }
}

// Takes the form by value, so the caller's stays unsigned and each further attempt gets a fresh
// random string. With the format "{0}-{1}", key k and random string x, the text hashed is k-x; x
// itself travels in "r".
std::string GameHostRequest::SignedForm(RequestForm form) const {
  for (const auto& [key, value] : configNode_->customParameters) {
    form.AddParameter(key, value);
  }
  const std::string random = SimpleGuid::NewGuid(configNode_->randomStringLength);
  const std::string signedText = fmt::format(fmt::runtime(configNode_->authenticationStringFormat),
                                             configNode_->authenticationSecretKey, random);
  form.AddParameter("r", random).AddParameter("auth", CryptographyUtility::MD5(signedText));
  return form.Encode();
}

}  // namespace gb::Vorlen::GameHost
