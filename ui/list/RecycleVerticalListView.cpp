#include "ui/list/RecycleVerticalListView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/ActionExtensions.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace vg {

using engine::Entity;
using engine::RectTransform;
using engine::Vector2;

IRecycleVerticalListViewDelegate* RecycleVerticalListView::Delegate() const {
    return component ? listViewDelegate : nullptr;
}

void RecycleVerticalListView::OnCreate() {
    if (component) {
        listViewDelegate = dynamic_cast<IRecycleVerticalListViewDelegate*>(component.Get());
        if (!listViewDelegate)
            engine::Log::Error(
                "VerticalListView delegate component does not implement the list view delegate!");
    } else {
        engine::Log::Error("VerticalListView must have a delegate to work!");
    }
    scrollRect = GetEntity().GetComponent<engine::ScrollRect>();
}

void RecycleVerticalListView::OnStart() {
    StartRoutine(Initialise(nullptr), "RecycleVerticalListView.Initialise");
}

void RecycleVerticalListView::UpdateList(std::function<void()> onFinished) {
    StartRoutine(Initialise(std::move(onFinished)), "RecycleVerticalListView.Initialise");
}

float RecycleVerticalListView::OwnHeight() const {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    return rt ? rt->Size().y : 0;
}

engine::Routine RecycleVerticalListView::Initialise(std::function<void()> onFinished) {
    co_await engine::WaitForEndOfFrame{};
    auto& runtime = engine::Runtime::Get();
    for (auto& used : usedCells)
        if (Entity* e = used.cell.Get()) runtime.Destroy(e);
    usedCells.clear();
    for (auto& unused : unusedCells)
        if (Entity* e = unused.Get()) runtime.Destroy(e);
    unusedCells.clear();
    if (Entity* probe = _probe.Get()) runtime.Destroy(probe);
    _probe.Reset();
    if (auto* content = ContentRecTransform.Get()) content->GetEntity().SetActive(true);

    if (auto* d = Delegate()) {
        ListLength = d->GetNumOfCells();
        if (ListLength < 0) {
            engine::Log::Error("List length can not be less than 0!");
            co_return;
        }
        CellTemplate = d->GetCellTemplate();
        cellTemplateHeigth = 0;
        if (Entity* probe = MakeCell()) {
            _probe = probe;
            if (auto* rt = dynamic_cast<RectTransform*>(&probe->GetTransform())) {
                ValidateCellTemplate(*rt);
                cellTemplateHeigth = GetCellHeightFromTemplate(*rt);
            }
        }
        DistanceBetweenElements = d->GetCellDistance();
    }
    scrollRectNeededHeigth = (DistanceBetweenElements + cellTemplateHeigth) * static_cast<float>(ListLength) -
                             DistanceBetweenElements;
    CreateList();
    refreshLock = true;
    co_await engine::NextFrame{};
    ActionExtensions::Fire(onFinished);
}

bool RecycleVerticalListView::ValidateCellTemplate(RectTransform& templateRect) {
    try {
        TestForRectAnchorPositions(templateRect);
        return true;
    } catch (const std::exception& e) {
        if (!_anchorErrorLogged) engine::Log::Error(std::string("Cell template: ") + e.what());
        _anchorErrorLogged = true;
        return false;
    }
}

void RecycleVerticalListView::TestForRectAnchorPositions(const RectTransform& rt) {
    if (rt.anchorMin != Vector2(0, 1) || rt.anchorMax != Vector2(1, 1))
        throw std::runtime_error(
            "All ListItems inside an ListView must have anchor position as Stretch-Top!");
}

float RecycleVerticalListView::GetCellHeightFromTemplate(const RectTransform& templateRect) const {
    return templateRect.OffsetMax().y - templateRect.OffsetMin().y;
}

Entity* RecycleVerticalListView::MakeCell() {
    auto* content = ContentRecTransform.Get();
    auto& runtime = engine::Runtime::Get();
    if (CellTemplate.empty() || !runtime.HasTemplate(CellTemplate)) return nullptr;
    Entity* cell = runtime.Instantiate(CellTemplate, content ? &content->GetEntity() : nullptr);
    if (!cell) return nullptr;
    cell->SetName(CellTemplate + "[unused]");
    cell->SetActive(false);
    return cell;
}

void RecycleVerticalListView::CreateList() {
    if (CellTemplate.empty() || !engine::Runtime::Get().HasTemplate(CellTemplate) || !_probe) {
        engine::Log::Warning("VerticalListView has no cell template set!");
        return;
    }
    if (Step() <= 0) {
        // Rows without height would need infinitely many cells.
        engine::Log::Error("VerticalListView cells must be taller than zero!");
        return;
    }
    numberOfCellsInViewPort = std::min(std::ceil(OwnHeight() / Step()), static_cast<float>(ListLength));
    totalNumberOfCells = numberOfCellsInViewPort + 1;
    unusedCells.push_back(_probe);
    _probe.Reset();
    while (static_cast<float>(unusedCells.size()) < totalNumberOfCells)
        if (Entity* cell = MakeCell())
            unusedCells.push_back(cell);
        else
            break;
    SetContentRectHeight(scrollRectNeededHeigth);
    for (int index = 0; static_cast<float>(index) < numberOfCellsInViewPort && index < ListLength; ++index)
        if (Entity* cell = GetReusabelCell()) ShowCell(*cell, index);
}

Entity* RecycleVerticalListView::GetReusabelCell() {
    while (!unusedCells.empty()) {
        Entity* cell = unusedCells.front().Get();
        unusedCells.pop_front();
        if (cell && !cell->IsDestroyPending()) {
            cell->SetActive(true);
            return cell;
        }
    }
    // The view port grew (or a cell was destroyed from outside): the pool grows with it.
    Entity* cell = MakeCell();
    if (cell) {
        cell->SetActive(true);
        totalNumberOfCells += 1;
    }
    return cell;
}

void RecycleVerticalListView::ShowCell(Entity& cell, int index) {
    usedCells.push_back({&cell, index});
    cell.SetName(CellTemplate);
    if (auto* d = Delegate()) d->PopulateEachCell(cell, index);
    if (auto* rt = dynamic_cast<RectTransform*>(&cell.GetTransform())) SetListItemRectPosByIndex(*rt, index);
}

void RecycleVerticalListView::SetListItemRectPosByIndex(RectTransform& item, int index) const {
    item.anchorMin = {0, 1};
    item.anchorMax = {1, 1};
    float top = Step() * static_cast<float>(index);
    item.SetOffsetMax({0, -top});
    item.SetOffsetMin({0, -(top + cellTemplateHeigth)});
}

void RecycleVerticalListView::SetContentRectHeight(float neededHeigth) {
    auto* content = ContentRecTransform.Get();
    if (!content) return;
    content->anchorMax = {1, 1};
    content->anchorMin = {0, 1};
    content->SetOffsetMax({0, 0});
    float own = OwnHeight();
    float h = std::max(neededHeigth, own);
    content->SetOffsetMin({0, -h});
    if (auto* scroll = scrollRect.Get()) {
        if (content->Size().y <= own && !AlwaysScroll) scroll->vertical = false;
        scroll->SetVerticalNormalizedPosition(1);
    }
}

std::pair<int, int> RecycleVerticalListView::GetIndexRangeOfViwableCells() const {
    auto* content = ContentRecTransform.Get();
    if (!content || Step() <= 0) return {0, -1};
    int start = std::max(0, static_cast<int>(std::floor(content->OffsetMax().y / Step())));
    int count = static_cast<int>(std::ceil(OwnHeight() / Step()));
    int length = start + count < ListLength ? count : ListLength - start;
    return {start, start + length};
}

bool RecycleVerticalListView::IsCellInViewPort(int index) const {
    return std::any_of(usedCells.begin(), usedCells.end(),
                       [index](const ViwedCellHelper& c) { return c.index == index; });
}

void RecycleVerticalListView::UpdateViewableCells(Vector2 /*pos*/) {
    if (CellTemplate.empty() || Step() <= 0) return;
    auto [start, end] = GetIndexRangeOfViwableCells();
    for (auto it = usedCells.begin(); it != usedCells.end();) {
        if (it->index < start || it->index > end || !it->cell) {
            if (Entity* cell = it->cell.Get()) {
                cell->SetActive(false);
                unusedCells.push_back(cell);
            }
            it = usedCells.erase(it);
        } else {
            ++it;
        }
    }
    for (int index = start; index <= end && index < ListLength; ++index)
        if (index >= 0 && !IsCellInViewPort(index))
            if (Entity* cell = GetReusabelCell()) ShowCell(*cell, index);
}

void RecycleVerticalListView::CenterInIndex(int index) {
    auto* content = ContentRecTransform.Get();
    if (!content || ListLength <= 0) return;
    float h = content->Size().y;
    content->SetLocalPosition(
        {0, h / static_cast<float>(ListLength) * static_cast<float>(index + 1) - 0.5f * h, 0});
}

float RecycleVerticalListView::GetScrollNormalizedPosition() const {
    auto* scroll = scrollRect.Get();
    return scroll ? std::clamp(scroll->VerticalNormalizedPosition(), 0.0f, 1.0f) : 0.0f;
}

float RecycleVerticalListView::GetViewPortNormalizedSize() const {
    return scrollRectNeededHeigth > 0 ? OwnHeight() / scrollRectNeededHeigth : 0;
}

void RecycleVerticalListView::OnFrame() {
    if (!userefresh) return;
    auto* content = ContentRecTransform.Get();
    if (!content) return;
    Vector2 offsetMax = content->OffsetMax();
    float d = glm::length(offsetMax);
    float t = TopOffsetForRefreshing;
    engine::Image* image = refreshImage.Get();
    if (!refreshLock && offsetMax.y < 0) {
        if (d >= t) {
            if (image) image->SetAlphaFactor(1);
            refreshLock = true;
            OnRefresh.Invoke();
        } else if (t > 0) {
            if (image) {
                image->SetAlphaFactor(d / t);
                if (RotateRefreshImage) image->GetTransform().SetLocalEulerAngles({0, 0, -360 * d / t});
            }
        }
    } else if (d == 0) {
        refreshLock = false;
    }
}

}  // namespace vg
