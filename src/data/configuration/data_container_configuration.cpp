/*
 * Answers what a container's configuration says about its storage and its pinned properties, and
 * lists the fields and enum names through which these types are read and written. The last entry
 * of the definition history is the form in use, while a pin is searched for in the container's own
 * list and then in the generated groups. FormOfText works apart from the configuration: it judges
 * a text by its first significant character.
 */
#include "data/configuration/data_container_configuration.h"

#include <algorithm>

#include "data/containers/container_formatters.h"
#include "data/providers/device_prefs_data_provider.h"
#include "framework/types/type_builder.h"

namespace gb::Vorlen::Data {
namespace {

// The result points into the given vector, so it is valid only until that vector changes. The
// first of several equal keys wins.
const PropertyDefinition* FindIn(const std::vector<PropertyDefinition>& definitions,
                                 const std::string& key) {
  const auto found = std::ranges::find(definitions, key, &PropertyDefinition::key);
  return found == definitions.end() ? nullptr : &*found;
}

}  // namespace

DataContainerDefinition DataContainerDefinition::Default() {
  // The two fields left out keep their member defaults, Binary and profile support on.
  return {DevicePrefsDataProvider::kTypeName,
          StringContainerToDictionaryProviderFormatter::kTypeName};
}

// Returns a copy, so changing it leaves the history as it was. With a history of A then B the
// result is B.
DataContainerDefinition DataContainerConfiguration::CurrentDataContainerDefinition() const {
  return dataContainerDefinitionHistory.empty() ? DataContainerDefinition{}
                                                : dataContainerDefinitionHistory.back();
}

// The pointer leads into this configuration and must not outlive it.
const PropertyDefinition* DataContainerConfiguration::FindPropertyDefinition(
    const std::string& propertyKey) const {
  // A key listed both here and in a generated group resolves to this definition, with its
  // converters.
  if (const PropertyDefinition* definition = FindIn(propertiesDefinitions, propertyKey)) {
    return definition;
  }
  for (const GeneratedPropertiesDefinition& group : generatedPropertiesDefinitions) {
    if (const PropertyDefinition* definition = FindIn(group.propertiesDefinitions, propertyKey)) {
      return definition;
    }
  }
  return nullptr;
}

// Recorded storage forms are serialized from this type too, so a renamed field would no longer be
// found in records already on a device.
void DataContainerDefinition::Describe(TypeBuilder<DataContainerDefinition>& type) {
  using Self = DataContainerDefinition;
  type.Field("providerTypeName", &Self::providerTypeName)
      .Field("formatterTypeName", &Self::formatterTypeName)
      .Field("serializationFormat", &Self::serializationFormat)
      .Field("enableProfileSupport", &Self::enableProfileSupport);
}

void PropertyDefinition::Describe(TypeBuilder<PropertyDefinition>& type) {
  type.Field("key", &PropertyDefinition::key).Field("converters", &PropertyDefinition::converters);
}

void GeneratedPropertiesDefinition::Describe(TypeBuilder<GeneratedPropertiesDefinition>& type) {
  using Self = GeneratedPropertiesDefinition;
  // The option keeps generatorId out of the JSON, while the definitions of the group are written.
  type.Field("generatorId", &Self::generatorId, {.dontSerializeToJson = true})
      .Field("propertiesDefinitions", &Self::propertiesDefinitions);
}

void Describe(TypeBuilder<SerializationFormat>& type) {
  type.Value("Binary", SerializationFormat::Binary).Value("Json", SerializationFormat::Json);
}

// A byte order mark, a line break and then '{' give Json; "AAEC" gives Binary. Empty or blank text
// gives Binary, and so does JSON whose top level is a bare number or string.
SerializationFormat FormOfText(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The mark has to go first: its bytes are not among the blanks skipped below, so the search
  // would stop at it and take JSON for Binary.
  if (text.starts_with(kByteOrderMark)) {
    text.remove_prefix(kByteOrderMark.size());
  }
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  const bool opensJson =
      first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
  return opensJson ? SerializationFormat::Json : SerializationFormat::Binary;
}

void Describe(TypeBuilder<SavingMode>& type) {
  // Configurations hold these exact texts, so changing one, spelling included, would stop those
  // that use it from being read.
  type.Value("Minimal", SavingMode::Minimal)
      .Value("Aggresive", SavingMode::Aggresive)
      .Value("ManualOnly", SavingMode::ManualOnly);
}

void DataContainerConfiguration::Describe(TypeBuilder<DataContainerConfiguration>& type) {
  using Self = DataContainerConfiguration;
  type.Field("key", &Self::key)
      .Field("initializeAutomatically", &Self::initializeAutomatically)
      .Field("uniqueDataIdentifier", &Self::uniqueDataIdentifier)
      .Field("savingMode", &Self::savingMode)
      .Field("enableSaveBatching", &Self::enableSaveBatching)
      .Field("saveBatchingDuration", &Self::saveBatchingDuration)
      .Field("serializeOnThread", &Self::serializeOnThread)
      .Field("initializeConflictingContainers", &Self::initializeConflictingContainers)
      .Field("propertiesDefinitions", &Self::propertiesDefinitions)
      .Field("generatedPropertiesDefinitions", &Self::generatedPropertiesDefinitions)
      .Field("dataContainerDefinitionHistory", &Self::dataContainerDefinitionHistory);
}

void GeneratedDataContainerConfiguration::Describe(
    TypeBuilder<GeneratedDataContainerConfiguration>& type) {
  // Bases brings in the ordinary container's fields, so a field added there is described here as
  // well.
  type.Bases<DataContainerConfiguration>().Field("generatorId",
                                                 &GeneratedDataContainerConfiguration::generatorId,
                                                 {.dontSerializeToJson = true});
}

}  // namespace gb::Vorlen::Data
