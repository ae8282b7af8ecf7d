#pragma once

namespace gb::Vorlen {
template <class T>
class TypeBuilder;
}

namespace gb::Vorlen::Data {

/// The text form of a container's stored data; `Binary` is stored as Base64.
enum class SerializationFormat { Binary = 0, Json = 1 };

void Describe(TypeBuilder<SerializationFormat>& type);

}  // namespace gb::Vorlen::Data
