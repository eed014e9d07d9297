#pragma once
// Qt's drawing can leave the upper halves of the AVX registers in use. Code
// built without AVX (the calculations' scalar SSE code) then pays a
// transition penalty on each of its instructions until they are cleared: a
// chart series computed right after a chart was drawn took 60 % longer.
// Clearing them costs one instruction; code built for AVX needs nothing.
namespace rt {

inline void LiberarRegistrosVectoriales()
{
#if defined(__x86_64__) && !defined(__AVX__) && (defined(__GNUC__) || defined(__clang__))
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        __asm__ volatile("vzeroupper" ::: "memory");
#endif
}

}  // namespace rt
