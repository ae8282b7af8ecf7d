#pragma once

namespace gb {

/// Registers the game host's client, the data point service and what their configuration may name.
void RegisterDataPointTypes();

/// The same, and the services through which the game follows the login and the session.
void RegisterCloudTypes();

}  // namespace gb
