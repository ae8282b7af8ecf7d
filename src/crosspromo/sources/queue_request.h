#pragma once

#include "engine/scene/task.h"
#include "framework/types/type.h"

namespace gb::Vorlen::CrossPromo {

/// The three requests for ads. They have their own log lines, and only Ploxa's is repeated when no
/// answer comes at all.
enum class QueueServer { CrossPromo, MoreGames, Ploxa };

/// What begins the log lines about that server.
const char* LogPreamble(QueueServer server);

/// Posts the JSON body, up to three times and three seconds apart, and gives the body of the reply.
/// Gives nothing, with the reason logged, if the request failed or the server has no ads.
Task<NullableString> RequestQueue(QueueServer server, std::string url, std::string body);

}  // namespace gb::Vorlen::CrossPromo
