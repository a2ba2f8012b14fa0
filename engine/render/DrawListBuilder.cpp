/*
 * Turns the object hierarchy into a flat list of draw commands. CollectRenderers fits the root
 * canvases to the camera, walks each root depth first and sorts what it finds. BuildDrawList lets
 * each renderer append its commands, clips them to the object's mask and adds the GUI last. The
 * event system hit-tests in the same collected order, so a change to it also changes which object
 * takes a press.
 */
#include "engine/internal/DrawListBuilder.h"
#include "engine/render/DrawOrder.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace {

struct Entry {
    int order;
    Renderer* renderer;
};

void Collect(Transform& node, int inheritedOrder, bool underCanvas, std::vector<Entry>& out) {
    GameObject& object = node.gameObject();
    // Returning here drops the whole subtree, so an inactive parent hides its active children.
    if (!object.activeSelf() || object.isDestroyed()) return;
    // A nested enabled canvas replaces the inherited order for its own subtree; below a canvas a
    // renderer's own sortingOrder is ignored.
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled()) {
        inheritedOrder = canvas->sortingOrder;
        underCanvas = true;
    }
    for (auto& component : object.components())
        if (auto* renderer = dynamic_cast<Renderer*>(component.get()); renderer && renderer->enabled())
            out.push_back({underCanvas ? inheritedOrder : renderer->sortingOrder, renderer});
    for (auto* child : node.children()) Collect(*child, inheritedOrder, underCanvas, out);
}

}  // namespace

std::vector<Renderer*> CollectRenderers(Runtime& runtime) {
    Canvas::SyncAll(runtime);
    std::vector<Entry> entries;
    for (auto& object : runtime.objects())
        if (!object->transform().parent()) Collect(object->transform(), 0, false, entries);
    // Stability keeps the walk order among equals: orders 1, 0, 1 become 0, 1, 1 with the two 1s
    // as they were found, so a child stays above its parent.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::vector<Renderer*> renderers;
    renderers.reserve(entries.size());
    for (auto& entry : entries) renderers.push_back(entry.renderer);
    return renderers;
}

void BuildDrawList(Runtime& runtime, DrawList& out) {
    out.commands.clear();
    auto renderers = CollectRenderers(runtime);
    DrawContext context{runtime, View::Of(runtime), out.commands};
    out.clearColor = Color::Black();
    if (auto* camera = runtime.FindObjectOfType<Camera>()) out.clearColor = camera->backgroundColor;
    for (auto* renderer : renderers) {
        // Marks where this renderer's commands begin, so that its mask leaves those of earlier
        // renderers alone.
        const size_t first = out.commands.size();
        renderer->Draw(context);
        if (auto clip = MaskRectOf(renderer->gameObject(), context.view)) ClipCommands(out.commands, first, *clip);
    }
    // The immediate-mode GUI draws over the scene.
    const auto& gui = runtime.gui().commands();
    out.commands.insert(out.commands.end(), gui.begin(), gui.end());
}

}  // namespace engine
