#pragma once
// What a render backend keeps on the GPU for a texture or a mesh. The asset owns it, so GPU memory
// goes when the asset goes; the backend checks the asset's revision to know when to upload again.
namespace roomie {

class GpuResource {
public:
    virtual ~GpuResource() = default;
    unsigned revision = 0;  // the asset revision that was uploaded
    unsigned context = 0;   // the GL context it lives in; another context cannot use it
};

}  // namespace roomie
