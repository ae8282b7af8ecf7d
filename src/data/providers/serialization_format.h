#pragma once

#include <string_view>

namespace gb::Vorlen {
template <class T>
class TypeBuilder;
}

namespace gb::Vorlen::Data {

/// The text form of a container's stored data; `Binary` is stored as Base64.
enum class SerializationFormat { Binary = 0, Json = 1 };

void Describe(TypeBuilder<SerializationFormat>& type);

/// The form that a stored text is in: a JSON text opens an object or a list, which Base64 never
/// does. A container reads each text in its own form, so that a text written under another
/// configuration, or by another device of the account, reads as it was written; the configured
/// form decides only how the next text is written.
SerializationFormat FormOfText(std::string_view text);

}  // namespace gb::Vorlen::Data
