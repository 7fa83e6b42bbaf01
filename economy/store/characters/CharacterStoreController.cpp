/*
 * Feeds the tab's character list to the grid and opens the detail window for a tapped card. Setup
 * goes through ReceivedUpdatedStore, which also checks for the store's first visit; Reset goes
 * through ResetStore, which has the grid replace its cards instead. Both paths keep the list in
 * _characterListData before handing it on, because a later tap sends that whole list to the detail
 * window. A missing store service gives an empty list.
 */
#include "economy/store/characters/CharacterStoreController.h"

#include "app/navigation/NavigationManager.h"
#include "app/navigation/intents/GenericModalIntent.h"
#include "app/windows/LoadingWindowController.h"
#include "app/windows/ShellTexts.h"
#include "economy/store/characters/CharacterDetailWindowIntent.h"

namespace vg {

namespace {

// The text with every "{i}" replaced by the i-th value.
std::string FormatIndexed(std::string text, const std::vector<std::string>& values) {
    // The search resumes after the inserted value, so a value that contains its own mark is not
    // replaced again and again. With values "A" and "B", "{0} or {1}" becomes "A or {1}", then "A
    // or B".
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size()))
            text.replace(at, mark.size(), values[i]);
    }
    return text;
}

}  // namespace

void CharacterStoreController::Setup() {
    const auto& filtered = StoreServices::Installed().FilteredCharacterProducts;
    ReceivedUpdatedStore(filtered ? filtered() : std::vector<StoreCharacterProduct>{});
}

void CharacterStoreController::ReceivedUpdatedStore(const std::vector<StoreCharacterProduct>& characters) {
    _characterListData = characters;
    if (auto* list = _storeWindowCharacterListController.Get())
        list->Setup(_characterListData, [this](const StoreCharacterProduct& product) { OnCharacterSelected(product); });
    // Only this path checks for the first visit; Reset never shows the pop-up.
    CheckForFirstAccessToCharacterStore();
}

void CharacterStoreController::Reset() {
    const StoreServices& services = StoreServices::Installed();
    // The first call reads FilteredCharacterProducts, every later one FilteredCharactersList, so
    // the flag is set before anything else can return.
    if (!_hasUpdatedOnce) {
        _hasUpdatedOnce = true;
        // The spinner covers the board's refetch, unless someone else's already does: that one
        // is not ours to take down.
        auto* loading = LoadingWindowController::Instance();
        if (loading && !loading->Blocking()) {
            loading->Show();
            // Set before ResetStore runs, because ResetStore hides the loading window only when
            // this flag is up.
            _showsLoading = true;
        }
        ResetStore(services.FilteredCharacterProducts ? services.FilteredCharacterProducts()
                                                      : std::vector<StoreCharacterProduct>{});
        return;
    }
    ResetStore(services.FilteredCharactersList ? services.FilteredCharactersList()
                                               : std::vector<StoreCharacterProduct>{});
}

void CharacterStoreController::ResetStore(const std::vector<StoreCharacterProduct>& characters) {
    _characterListData = characters;
    if (auto* list = _storeWindowCharacterListController.Get())
        list->ResetCell(_characterListData,
                        [this](const StoreCharacterProduct& product) { OnCharacterSelected(product); });
    if (_showsLoading) {
        _showsLoading = false;
        if (auto* loading = LoadingWindowController::Instance()) loading->Hide();
    }
}

void CharacterStoreController::OnCharacterSelected(const StoreCharacterProduct& product) {
    if (auto* nav = NavigationManager::Instance())
        nav->NavigateToNextView(std::make_shared<CharacterDetailWindowIntent>(product, _characterListData), false,
                                false);
}

void CharacterStoreController::ShouldActivateGridMask() {
    // Despite its name, this only ever turns the mask off.
    if (auto* mask = _gridMask.Get()) mask->SetEnabled(false);
}

void CharacterStoreController::CheckForFirstAccessToCharacterStore() {
    StoreServices& services = StoreServices::Installed();
    // Without the service that tells whether the store was opened before, no pop-up is shown.
    if (!services.HasOpenedStoreOnceEver || services.HasOpenedStoreOnceEver()) return;
    std::string text = ShellTexts::Get(PopupMessageKey);
    text = FormatIndexed(text, {ShellTexts::Get(FemaleNameKey), ShellTexts::Get(MaleNameKey)});
    auto popup = std::make_shared<GenericModalIntent>(
        ShellTexts::Get(PopupTitleKey), text, ShellTexts::Get(PopupButtonKey),
        [] {
            if (auto* nav = NavigationManager::Instance()) nav->Back();
        },
        std::nullopt, GenericModalIntent::Action{}, std::string{}, GenericModalIntent::Action{},
        _firstTimeOpenningStoreImage, MappedUiSounds::DailyRewardSuccess);
    if (auto* nav = NavigationManager::Instance()) nav->NavigateToNextView(popup, false, false);
    // Recorded as soon as the pop-up is requested, not when its button is tapped, so closing it
    // another way does not bring it back.
    if (services.SetHasOpenedStoreOnceEver) services.SetHasOpenedStoreOnceEver(true);
}

}  // namespace vg
