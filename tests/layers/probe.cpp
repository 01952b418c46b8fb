// Compiled with the include roots of one layer's library: it must reach a
// header of its own layer (RDCALC_OWN) and none of a layer above it
// (RDCALC_ABOVE), which the build exports only to what links that layer.

#if !__has_include(RDCALC_OWN)
#error "the layer does not reach a header of its own"
#endif

#if __has_include(RDCALC_ABOVE)
#error "the layer reaches a header of a layer above it"
#endif
