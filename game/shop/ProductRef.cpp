/*
 * Resolves a stored catalogue and id to the current record at each access, and exposes that record
 * to reflection without letting it be assigned. Everything goes through get(), so a missing
 * catalogue and an unknown id both end as null.
 */
#include "game/shop/ProductRef.h"

#include <utility>

#include "engine/reflect/Reflect.h"
#include "game/shop/ProductController.h"

namespace roomie {

ProductRef::ProductRef(ProductController& catalogue, std::string id) : catalogue_(&catalogue), id_(std::move(id)) {}

Product* ProductRef::get() const {
    ProductController* catalogue = catalogue_.get();
    return catalogue ? catalogue->FindProduct(id_) : nullptr;
}

Product* ProductRef::operator->() const {
    Product* p = get();
    if (!p) throw NullReferenceError(this);
    return p;
}

Json FieldCodec<ProductRef>::ToJson(const ProductRef& v) {
    const Product* p = v.get();
    return p ? FieldCodec<Product>::ToJson(*p) : Json(nullptr);
}

void FieldCodec<ProductRef>::FromJson(const Json&, ProductRef&, const RefResolver&) {
    throw ReflectError("read-only: the shop takes its products from its catalogue");
}

void FieldCodec<ProductRef>::Remap(ProductRef& v, const RemapFn& fn) {
    // Only the catalogue handle refers to an object; the id is plain text and stays valid as it
    // is.
    FieldCodec<Ref<ProductController>>::Remap(v.catalogue(), fn);
}

ValueNode FieldCodec<ProductRef>::Node(ProductRef& v) {
    ValueNode n;
    n.get = [&v] { return ToJson(v); };
    // The lookup runs when the path is walked, not when the node is built. The lambdas hold v by
    // reference, so the node must not outlive it.
    n.child = [&v](const std::string& seg, std::string& error) -> std::optional<ValueNode> {
        Product* p = v.get();
        if (!p) {
            error = "no product is held, so it has no '" + seg + "'";
            return std::nullopt;
        }
        return FieldCodec<Product>::Node(*p).child(seg, error);
    };
    return n;
}

}  // namespace roomie
