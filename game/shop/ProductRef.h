#pragma once
// A product held by its catalogue and its id, never by its address: the catalogue's records may be
// replaced while it is held (the console sets a catalogue's list; scene data may too), and a
// pointer into the old list would outlive it. Each read looks the id up again; a catalogue that is
// gone, or that no longer lists the id, reads as none.
#include <string>

#include "engine/core/Handle.h"
#include "engine/reflect/FieldCodec.h"

namespace roomie {

class Product;
class ProductController;

class ProductRef {
public:
    ProductRef() = default;
    ProductRef(ProductController& catalogue, std::string id);

    Product* get() const;
    // Throws NullReferenceError when it reads as none, as an empty Ref does.
    Product* operator->() const;
    explicit operator bool() const { return get() != nullptr; }
    const std::string& id() const { return id_; }
    Ref<ProductController>& catalogue() { return catalogue_; }

private:
    Ref<ProductController> catalogue_;
    std::string id_;
};

// Read-only for the console and scene data: the shop chooses its products from its catalogue. It
// reads as the record it names (null for none), and a dotted path walks into that record's fields.
template <>
struct FieldCodec<ProductRef> {
    static Json ToJson(const ProductRef& v);
    static void FromJson(const Json& j, ProductRef& v, const RefResolver& r);
    static void Remap(ProductRef& v, const RemapFn& fn);
    static ValueNode Node(ProductRef& v);
};

}  // namespace roomie
