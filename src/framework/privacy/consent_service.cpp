/*
 * Puts consent questions to the configured views and records what they answer. Initialize builds
 * the sorted view list from the configuration and then asks the automatic question. Every question
 * runs as a routine in questions_, wrapped in Report, which delivers its result or its exception.
 * Ask awaits the matching views one after another and hands their consents to ApplyConsentChange
 * only when all have succeeded.
 */
#include "framework/privacy/consent_service.h"

#include <algorithm>

#include "framework/core/core.h"
#include "framework/logging/log.h"
#include "framework/privacy/advertising_id_service_interface.h"
#include "framework/privacy/consent_view.h"
#include "framework/types/reflection_utility.h"
#include "framework/utility/component_host_service.h"

namespace gb::Vorlen::Privacy {
namespace {

// The order here is the order in which views are asked.
constexpr ConsentType kConsentPriority[] = {ConsentType::Legal, ConsentType::AdvertisingIdentifier};

// The position of the first type that matches: 0 for Legal or All, 1 for AdvertisingIdentifier
// alone. None matches nothing and gives the end, which sorts last.
auto GetPriorityIndex(ConsentType types) {
  return std::ranges::find_if(kConsentPriority,
                              [types](ConsentType type) { return Intersects(types, type); });
}

std::string Summary(const ConsentViewResult& result) {
  if (!result.error.empty()) {
    return "an error: '" + result.error + "'.";
  }
  std::string lines;
  for (const Consent& consent : result.consents) {
    lines += fmt::format("\n{} : {} : {}", EnumName(consent.type), consent.serviceIdentifier,
                         EnumName(consent.status));
  }
  return lines;
}

// Both parameters are taken by value because the routine outlives the call that starts it.
Task<> Report(Task<ConsentViewResult> question, IConsentView::Answered answered) {
  ConsentViewResult result;
  try {
    result = co_await question;
  } catch (const std::exception& exception) {
    Log::ErrorFormat("ConsentService question failed: {0}", exception.what());
    result.error = exception.what();
  }
  // Outside the try block, so that an exception from the receiver is not taken for a failed
  // question.
  answered(std::move(result));
}

}  // namespace

void ConsentTypeViewConfiguration::Describe(TypeBuilder<ConsentTypeViewConfiguration>& type) {
  using Self = ConsentTypeViewConfiguration;
  type.Field("consentType", &Self::consentType)
      .Field("consentViewTypeName", &Self::consentViewTypeName)
      .Field("askForConsentAutomatically", &Self::askForConsentAutomatically);
}

void ConsentConfigNode::Describe(TypeBuilder<ConsentConfigNode>& type) {
  type.Name("Vorlen.Privacy.ConsentConfigNode")
      .Field("consentTypeViewConfigurations", &ConsentConfigNode::consentTypeViewConfigurations);
}

void ConsentService::Describe(TypeBuilder<ConsentService>& type) {
  type.Name("Vorlen.Privacy.ConsentService").Bases<IConsentService>();
  type.RequiredServices<>().InitializeAfterServices<IComponentHostService>();
}

void ConsentService::Initialize() {
  const auto config = Core::Config().GetConfigNode<ConsentConfigNode>(ConsentConfigNode::kKey);
  // Without this section the service runs on with no views, and Ask refuses every type as
  // unsupported.
  if (!Core::Config().GetPropertyTree(ConsentConfigNode::kKey)) {
    Log::Error("'ConsentConfigNode' is not set up. This is required for ConsentService to work.");
    return;
  }
  // The views come first, since Ask checks supportedConsentTypes_, which is filled here.
  CreateViewsInfos(*config);
  AskForConsentAutomatically(*config);
}

void ConsentService::Deinitialize() {
  // Questions end before the list is cleared, because Ask reads consentViewInfos_ again after each
  // await.
  questions_.Reset();
  consentViewInfos_.clear();
  supportedConsentTypes_ = ConsentType::None;
  askedConsentTypes_ = ConsentType::None;
}

void ConsentService::CreateViewsInfos(const ConsentConfigNode& config) {
  for (const ConsentTypeViewConfiguration& view : config.consentTypeViewConfigurations) {
    if (view.consentViewTypeName.empty()) {
      continue;
    }
    const Type* type = ReflectionUtility::GetTypeIncludingFormerNames(view.consentViewTypeName);
    if (!type || type->isAbstract || !type->InheritsOrImplements(TypeOf<IConsentView>())) {
      Log::ErrorFormat(
          "ConsentService consent view type '{0}' not found. Check "
          "'ConsentConfigNode'.",
          view.consentViewTypeName);
      continue;
    }
    // Entries that resolve to the same view class share one element. If one names it for Legal and
    // another for AdvertisingIdentifier, the element holds 1 | 2 = 3 and the view is shown once
    // per question.
    auto info = std::ranges::find(consentViewInfos_, type, &ConsentViewInfo::consentViewType);
    if (info == consentViewInfos_.end()) {
      info = consentViewInfos_.insert(info, {type});
    }
    info->consentType = info->consentType | view.consentType;
    supportedConsentTypes_ = supportedConsentTypes_ | view.consentType;
  }
  // Stable, so views of equal priority keep their configured order. An advertising view listed
  // before a legal one has the keys 1 and 0, and the legal one moves to the front.
  std::ranges::stable_sort(consentViewInfos_, {}, [](const ConsentViewInfo& info) {
    return GetPriorityIndex(info.consentType);
  });
}

void ConsentService::AskForConsentAutomatically(const ConsentConfigNode& config) {
  Log::Info("ConsentService AskForConsentAutomatically");
  ConsentType types = ConsentType::None;
  for (const ConsentTypeViewConfiguration& view : config.consentTypeViewConfigurations) {
    if (view.askForConsentAutomatically && !view.consentViewTypeName.empty()) {
      types = types | view.consentType;
    }
  }
  // One question covers the union of the types. An entry whose view did not resolve still adds its
  // type, and Ask then refuses the whole question unless another view covers it.
  if (types != ConsentType::None) {
    AskForConsentAsync(types);
  }
}

std::vector<Consent> ConsentService::GetConsents(ConsentType consentType) const {
  // This status is not kept in consents_, but read from its own service each time. Only Legal
  // comes from the recorded answers; None and All get a warning and an empty list.
  if (consentType == ConsentType::AdvertisingIdentifier) {
    const auto* service = Core::GetService<AdvertisingId::IAdvertisingIdService>();
    return {
        {consentType, "", service ? service->GetCachedConsentStatus() : ConsentStatus::Unknown}};
  }
  if (consentType != ConsentType::Legal) {
    Log::WarningFormat(
        "{0} {1} invalid '{2}'. {1} method does not support '{2}' parameter in form "
        "of bitmask.",
        "ConsentService", "GetConsents", "consentType");
    return {};
  }
  std::vector<Consent> legal;
  for (const auto& [identifier, consent] : consents_) {
    if (consent.type == consentType) {
      legal.push_back(consent);
    }
  }
  return legal;
}

ConsentStatus ConsentService::GetConsentStatus(std::string_view serviceIdentifier) const {
  const Consent* consent = consents_.Find(serviceIdentifier);
  return consent ? consent->status : ConsentStatus::Unknown;
}

// True only when every flag has been asked for. After Legal alone, All gives 3 & ~1 = 2 and so
// false. None needs its own test, as it would leave no flag over and pass.
bool ConsentService::DidAskForConsent(ConsentType consentType) const {
  return consentType != ConsentType::None &&
         Without(consentType, askedConsentTypes_) == ConsentType::None;
}

Completion<ConsentViewResult> ConsentService::AskForConsentAsync(ConsentType consentType) {
  return Run(Ask(consentType));
}

Completion<ConsentViewResult> ConsentService::OpenConsentManagementAsync() {
  return Run(OpenManagement());
}

Completion<ConsentViewResult> ConsentService::Run(Task<ConsentViewResult> question) {
  Completion<ConsentViewResult> answered;
  StartRoutine(questions_, Report(std::move(question), answered.Callback()));
  return answered;
}

Task<ConsentViewResult> ConsentService::Ask(ConsentType consentType) {
  // Checked before any view opens: with only Legal supported, a question for All leaves 2 over and
  // fails without showing the legal view. A question for None matches no view and succeeds empty.
  const ConsentType unsupported = Without(consentType, supportedConsentTypes_);
  if (unsupported != ConsentType::None) {
    Log::ErrorFormat(
        "ConsentService AskForConsentAsync unable to ask for consent of type '{0}'. "
        "Supported consent types are '{1}'. Configure consent views for missing types "
        "in 'ConsentConfigNode'.",
        EnumName(unsupported), EnumName(supportedConsentTypes_));
    co_return Fail("Unable to ask for consent. Unsupported consent type.");
  }
  ConsentViewResult collected;
  for (size_t i = 0; i < consentViewInfos_.size(); ++i) {
    if (!Intersects(consentViewInfos_[i].consentType, consentType)) {
      continue;
    }
    const ConsentViewResult result = co_await AskView(consentViewInfos_[i], consentType);
    // The first failure ends the question and discards what earlier views collected, so neither
    // records nor change events come from a partial answer.
    if (!result.error.empty()) {
      co_return Fail(result.error);
    }
    std::ranges::copy(result.consents, std::back_inserter(collected.consents));
  }
  ApplyConsentChange(collected.consents);
  co_return collected;
}

Task<ConsentViewResult> ConsentService::AskView(ConsentViewInfo info, ConsentType askedType) {
  const std::string_view viewName = info.consentViewType->ShortName();
  const std::string step =
      fmt::format("ConsentService AskForConsentAsync for type {} using view {}.",
                  EnumName(info.consentType), viewName);
  Log::Info(step);
  // Held by the coroutine until the answer arrives, as nothing else here owns the view.
  const auto view = ReflectionUtility::CreateInstance<IConsentView>(info.consentViewType);
  const ConsentType supported = view->SupportedConsentTypes();
  ConsentViewResult result;
  // The view must support all that it is configured for. One that supports Legal but is configured
  // for All leaves 3 & ~1 = 2 and is refused before it is shown.
  if (Without(info.consentType, supported) != ConsentType::None) {
    Log::ErrorFormat(
        "ConsentService AskForConsentAsync '{0}' does not support consent types '{1}'. "
        "Asking for consent type '{2}' failed. Fix configuration in "
        "'ConsentConfigNode'.",
        viewName, EnumName(Without(askedType, supported)), EnumName(askedType));
    result.error = "Configuration error. Invalid consent type for view.";
    co_return result;
  }
  // Set before Show, so DidAskForConsent is true while the view is open and stays so if it fails.
  // It takes all the types the view supports, even when fewer were asked for.
  askedConsentTypes_ = askedConsentTypes_ | supported;
  Completion<ConsentViewResult> answered;
  view->Show(answered.Callback());
  result = co_await answered;
  Log::InfoFormat("{0} Result is {1}", step, Summary(result));
  co_return result;
}

Task<ConsentViewResult> ConsentService::OpenManagement() {
  ConsentViewResult result;
  const auto info =
      std::ranges::find(consentViewInfos_, ConsentType::Legal, &ConsentViewInfo::consentType);
  if (info == consentViewInfos_.end()) {
    result.error = "Unable to open consent management: legal consent view is not configured.";
    co_return result;
  }
  const auto view = ReflectionUtility::CreateInstance<IConsentView>(info->consentViewType);
  Completion<ConsentViewResult> answered;
  view->ShowLegalConsentManagement(answered.Callback());
  result = co_await answered;
  // An error is returned as it is, without AskForConsentFailed, which Fail raises for Ask alone.
  if (result.error.empty()) {
    ApplyConsentChange(result.consents);
  }
  co_return result;
}

ConsentViewResult ConsentService::Fail(std::string error) {
  // Raised before the text is moved into the result.
  AskForConsentFailed.Raise(error);
  return {.error = std::move(error)};
}

void ConsentService::ApplyConsentChange(const std::vector<Consent>& consents) {
  std::vector<ConsentType> types;
  for (const Consent& consent : consents) {
    if (std::ranges::count(types, consent.type) == 0) {
      types.push_back(consent.type);
    }
    // A consent without an identifier has no key to be stored under, so it only raises the events.
    // A repeated identifier overwrites the earlier record.
    if (!consent.serviceIdentifier.empty()) {
      consents_.Set(consent.serviceIdentifier, consent);
    }
    ConsentStatusChanged.Raise(consent.type, consent.serviceIdentifier, consent.status);
  }
  // A second pass, so that listeners find the whole answer recorded. Three legal consents raise
  // ConsentStatusChanged three times and then ConsentChanged once.
  for (const ConsentType type : types) {
    ConsentChanged.Raise(type);
  }
}

}  // namespace gb::Vorlen::Privacy
