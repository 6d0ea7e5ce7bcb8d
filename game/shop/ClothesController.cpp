/*
 * Keeps the clothing records and publishes itself through Instance in Awake, so products, outfits
 * and the shop can reach it. The base controller works on the pointers from Products, while an
 * outfit calls PushClothesInOutfit to have the items rehung on its own attachment points.
 */
#include "game/shop/ClothesController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/core/ExtensionMethods.h"
#include "game/shop/Outfit.h"

namespace roomie {

void ClothesController::Reflect(Reflector<ClothesController>& r) {
    r.base<ProductController>();
    ROOMIE_FIELDS(r, products);
}

void ClothesController::Awake() { Instance = this; }

std::vector<Product*> ClothesController::Products() {
    std::vector<Product*> all;
    all.reserve(products.size());
    // Taken by reference so the pointers aim at the stored records; resizing the vector would
    // leave earlier lists dangling.
    for (ClothProduct& p : products) all.push_back(&p);
    return all;
}

void ClothesController::PushClothesInOutfit(Outfit& currentOutfit) {
    // Hidden items move too, so one applied later already sits on this outfit.
    for (Product* p : Products()) {
        SceneObject* item = p->sceneObject.get();
        SceneObject* point = ExtensionMethods::ChildObjectWitName(currentOutfit.object(), CategoryName(p->category));
        if (!item || !point) continue;
        Transform& t = item->transform();
        // The local offset is read before the parent changes and written back after: an item at
        // local (0, 1, 0) is at (0, 1, 0) again under the new point.
        const Vector3 localPosition = t.localPosition();
        const Quaternion localRotation = t.localRotation();
        item->SetParent(point, true);
        t.localPosition(localPosition);
        t.localRotation(localRotation);
    }
}

}  // namespace roomie
