/*
 * Shows a card with a switch for each service and hands the choices back through a callback. The
 * component keeps its own list, which the switches change as they are flipped. The three buttons
 * all end in Answer, which settles the list, closes the overlay and passes the list on.
 */
#include "standins/views/consent_dialog.h"

#include <optional>

#include "standins/views/look.h"

namespace gb::standins {
namespace {

constexpr float kContentWidth = 840;
constexpr float kHalfWidth = 408;
constexpr float kFirstRow = -580;
constexpr float kRowPitch = 132;

class ConsentDialog final : public Component {
 public:
  ConsentDialog(ServiceConsents services, std::function<void(ServiceConsents)> answered)
      : services_(std::move(services)), answered_(std::move(answered)) {
    // The card grows by one row pitch per service: three services give 880 + 3 * 132 = 1276.
    const float height = 880 + kRowPitch * static_cast<float>(services_.size());
    ui::Image& card = look::AddCard(this, height, "TEST CONSENT", "Your privacy");
    look::AddBadge(card, look::Symbol::Shield, look::kAccent, 170).At(ui::kTop, 0, -170);
    look::AddBody(card, "message",
                  "Choose what this game may use. The services are simulated: nothing "
                  "leaves this computer.",
                  38)
        .At(ui::kTop, 0, -436)
        .Size(kContentWidth, 120);
    AddRows(card);
    AddButtons(card);
  }

 private:
  void AddRows(ui::NodeRef card) {
    // Rows run downwards from the card's top: the first at -580, the second at -712.
    float y = kFirstRow;
    for (ServiceConsent& service : services_) {
      ui::Toggle& row = look::AddSwitchRow(card, std::string("consent_") + service.templateId,
                                           service.granted, kContentWidth)
                            .At(ui::kTop, 0, y);
      // `service` refers to the element in `services_`, so the capture stays good after the loop.
      // The vector must not grow or be reordered once the rows exist.
      row.Changed.Subscribe(this, [&service](bool on) { service.granted = on; });
      look::AddHeading(row, "name", service.name, 42).Align(TextAlign::Left).Inset(0, 16, 150, 54);
      look::AddBody(row, "purpose", service.purpose, 32)
          .Align(TextAlign::Left)
          .Inset(0, 70, 150, 6);
      y -= kRowPitch;
    }
  }

  void AddButtons(ui::NodeRef card) {
    using look::Emphasis;
    look::AddButton(card, "consentDeny", "Deny all", Emphasis::Primary, kHalfWidth)
        .Dock(ui::kBottomLeft, 60, 204)
        .Clicked.Subscribe(this, [this] { Answer(false); });
    look::AddButton(card, "consentAccept", "Accept all", Emphasis::Primary, kHalfWidth)
        .Dock(ui::kBottomRight, -60, 204)
        .Clicked.Subscribe(this, [this] { Answer(true); });
    look::AddButton(card, "consentSave", "Save my choices", Emphasis::Secondary, kContentWidth)
        .Dock(ui::kBottom, 0, 56)
        .Clicked.Subscribe(this, [this] { Answer(std::nullopt); });
  }

  // A value in `forAll` overrides each switch, so "Deny all" also denies a service that was just
  // switched on. Without a value the switches stand as they are.
  void Answer(std::optional<bool> forAll) {
    for (ServiceConsent& service : services_) {
      service.granted = forAll.value_or(service.granted);
    }
    // Closed before the callback runs, so that a dialog opened by it doesn't meet this one. The
    // members are still read below, which counts on the component outliving this call.
    look::Dismiss(GetNode());
    CallOnce(answered_, services_);
  }

  ServiceConsents services_;
  std::function<void(ServiceConsents)> answered_;
};

}  // namespace

void ShowConsentDialog(ServiceConsents services, std::function<void(ServiceConsents)> answered) {
  look::AddOverlay("consentDialog", look::Depth::Dialog)
      .With<ConsentDialog>(std::move(services), std::move(answered));
}

}  // namespace gb::standins
