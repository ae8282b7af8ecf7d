/*
 * Builds the language picker: a scrolling column with one button for each language, identified by
 * the language's name. A press only sets the current language on Localization. Each button listens
 * to the Changed event and restyles itself from the current language, so the old choice loses its
 * mark without the buttons knowing of each other. Leaving the screen starts the entrance of the
 * settings screen.
 */
#include "interface/settings/ui_screen_languages.h"

#include "engine/localization/localization.h"
#include "interface/navigation/panels.h"
#include "interface/navigation/panels_manager.h"
#include "interface/navigation/screen_fade.h"
#include "interface/settings/ui_screen_settings.h"
#include "interface/theme/theme.h"

namespace gb {

UIButtonLanguage::UIButtonLanguage(std::string languageName)
    : languageName_(std::move(languageName)) {
  Localization& localization = Localization::Current();
  auto& button = theme::AddBareButton(this, "buttonLanguage").Stretch();
  button.OnClick(this, [this] { Localization::Current().SetLanguage(languageName_); });
  button.Press().isPartOfScroll = true;

  ui::Box& face = button.Face();
  ui::AddImage(face, "ground", "rounded")
      .Tint(theme::kInk.WithAlpha(0.7f))
      .DetailScale(1.2f)
      .Inset(-6);
  imageBorder_ = &ui::AddImage(face, "imageBorder", "rounded_frame").Stretch();
  // The lookup result is used unchecked, so the name must be one that Localization knows.
  // UILanguages passes only names taken from its own list.
  textLanguageCode_ = &ui::AddLabel(face, "textLanguageCode", theme::kBodyText,
                                    localization.FindLanguage(languageName_)->code)
                           .Size(140, 100)
                           .At(ui::kMiddleLeft, 100, 2);
  // Translated into the button's own language and not the current one, so a language change alters
  // its colour but not its words.
  textLanguageNameNative_ =
      &ui::AddLabel(face, "textLanguageNameNative", theme::kTitleText,
                    localization.Translate(ScriptTerms::Language_Native_Name, languageName_))
           .Inset(180, 16);
  imageTick_ = &ui::AddImage(face, "imageTick", "check").Size(112).At(ui::kMiddleRight, -100, 0);
  localization.Changed.Subscribe(this, &UIButtonLanguage::OnLocalizeEvent);
}

// Runs on enable as well as on each change, which gives a new button its colours and tick before
// any language has been picked.
void UIButtonLanguage::OnLocalizeEvent() {
  const bool isCurrent = Localization::Current().CurrentLanguage().name == languageName_;
  const Color color = isCurrent ? ProjectConstants::colorOrangeBright : kWhite;
  imageBorder_->SetColor(color);
  textLanguageCode_->SetColor(color);
  textLanguageNameNative_->SetColor(color);
  imageTick_->Show(isCurrent);
}

void UILanguages::TryToPopulateLanguages() {
  for (const Language& language : Localization::Current().Languages()) {
    ui::AddBox(this, "Button - Language - " + language.name)
        .Size(820, 184)
        .With<UIButtonLanguage>(language.name);
  }
}

UIScreenLanguages::UIScreenLanguages() : UIScreen(ScreenId::Languages) {
  GetNode().Add<UITweensLanguages>(theme::AddBackdrop(this, theme::kLagoon));
  theme::AddScreenHeader(this, ScriptTerms::Settings::Language).buttonBack.OnClick(this, [this] {
    GoBack();
  });
  // The insets keep the list clear of the header above and the banner's strip below.
  ui::Box& list = ui::AddScrollView(this, "languages")
                      .Inset(0, theme::kHeaderHeight + theme::kGap, 0, theme::kBannerHeight)
                      .Content();
  list.With<ui::Grid>(1, Vec2(0, 48)).Padding(ui::Edges::All(70)).FitHeight().With<UILanguages>();
}

void UIScreenLanguages::AnimateOut(bool ignoreAnimations) {
  UIScreen::AnimateOut(ignoreAnimations);
  // The entrance rereads the current language, so the code on the settings screen's badge matches
  // a choice made here.
  Panels::settings->AnimateIn(false);
}

void UIScreenLanguages::GoBack() {
  // A press during a panel tween is dropped, so a quick second one cannot ask for another hide.
  if (!PanelsManager::Instance().IsTweening()) {
    PanelsManager::Instance().HideScreenOnFront();
  }
}

}  // namespace gb
