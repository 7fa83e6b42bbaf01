#pragma once
// The pages of the detail windows: the arrows go through the tab's products, wrapping at both
// ends; the back button closes the page.

#include <functional>
#include <initializer_list>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "engine/ui/Button.h"

namespace vg {

struct StorePaging {
    static int Previous(int index, int count) { return count <= 0 ? -1 : index <= 0 ? count - 1 : index - 1; }
    static int Next(int index, int count) { return count <= 0 ? -1 : index + 1 >= count ? 0 : index + 1; }
    // The nearest valid page of a list of `count` (-1 for an empty one).
    static int Clamp(int index, int count) { return count <= 0 ? -1 : index < 0 ? 0 : index >= count ? count - 1 : index; }
    // The product on page `index`; none outside the list.
    template <class T>
    static const T* At(const std::vector<T>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
    }

    static void BindBackAndArrows(engine::Button* back, engine::Button* left, engine::Button* right,
                                  std::function<void()> goLeft, std::function<void()> goRight) {
        if (back)
            back->onClick.AddListener([] {
                if (auto* nav = NavigationManager::Instance()) nav->Back();
            });
        if (left) left->onClick.AddListener(std::move(goLeft));
        if (right) right->onClick.AddListener(std::move(goRight));
    }
    static void RemoveListeners(std::initializer_list<engine::Button*> buttons) {
        for (engine::Button* button : buttons)
            if (button) button->onClick.RemoveAllListeners();
    }
};

}  // namespace vg
