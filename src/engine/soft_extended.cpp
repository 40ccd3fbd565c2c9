#include "soft_extended.h"

#include <mpfr.h>

static_assert(GMP_NUMB_BITS == 64 && sizeof(mp_limb_t) == sizeof(std::uint64_t),
              "one 64-bit limb holds the whole significand");

namespace telvaro {

// The representation seen through MPFR's custom interface: a stack mpfr_t whose
// significand is the value's own limb, no allocation.
struct SoftExtendedAccess {
    static constexpr mpfr_prec_t Precision = 64;
    // The x87 extended range in MPFR's convention (0.1b × 2^e): the largest finite
    // value is just below 2^16384, the smallest subnormal is 2^-16445.
    static constexpr mpfr_exp_t MinExponent = -16444;
    static constexpr mpfr_exp_t MaxExponent = 16384;
    static constexpr mpfr_exp_t MinNormalExponent = -16381;

    // MPFR's exponent range is per thread; every operation sets the extended range
    // for its duration and puts back what it found.
    class Range {
    public:
        Range() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
            if (emin_ != MinExponent)
                mpfr_set_emin(MinExponent);
            if (emax_ != MaxExponent)
                mpfr_set_emax(MaxExponent);
        }
        ~Range() {
            if (emin_ != MinExponent)
                mpfr_set_emin(emin_);
            if (emax_ != MaxExponent)
                mpfr_set_emax(emax_);
        }
        Range(const Range&) = delete;
        Range& operator=(const Range&) = delete;

    private:
        mpfr_exp_t emin_;
        mpfr_exp_t emax_;
    };

    // An mpfr_t reading (or, as a result, writing) a value's limb.
    class View {
    public:
        explicit View(const SoftExtended& x) : limb_(x.significand_) {
            mpfr_custom_init(&limb_, Precision);
            mpfr_custom_init_set(value_, x.kind_, x.exponent_, Precision, &limb_);
        }
        View() {
            mpfr_custom_init(&limb_, Precision);
            mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, Precision, &limb_);
        }
        View(const View&) = delete;
        View& operator=(const View&) = delete;
        mpfr_ptr get() { return value_; }

        SoftExtended take() const {
            SoftExtended x;
            const int kind = mpfr_custom_get_kind(value_);
            x.kind_ = static_cast<std::int8_t>(kind);
            if (kind == MPFR_REGULAR_KIND || kind == -MPFR_REGULAR_KIND) {
                x.significand_ = limb_;
                x.exponent_ = static_cast<std::int32_t>(mpfr_custom_get_exp(value_));
            }
            return x;
        }

    private:
        mp_limb_t limb_ = 0;
        mpfr_t value_;
    };

    // Rounded to 64 bits with MPFR's own, far wider exponent range, a result is
    // already the extended one unless it lies outside the extended exponents: a
    // result above them is an overflow, one below the normal range is computed
    // again within the extended range and rounded to its subnormal precision.
    template <typename Operation>
    static SoftExtended binary(const SoftExtended& a, const SoftExtended& b, Operation op) {
        {
            View x(a);
            View y(b);
            View r;
            op(r.get(), x.get(), y.get(), MPFR_RNDN);
            if (!mpfr_regular_p(r.get()))
                return r.take();
            const mpfr_exp_t e = mpfr_custom_get_exp(r.get());
            if (e > MaxExponent)
                return SoftExtended::infinity(mpfr_signbit(r.get()) != 0);
            if (e >= MinNormalExponent)
                return r.take();
        }
        const Range range;
        View x(a);
        View y(b);
        View r;
        const int inexact = op(r.get(), x.get(), y.get(), MPFR_RNDN);
        mpfr_subnormalize(r.get(), inexact, MPFR_RNDN);
        return r.take();
    }
};

using Access = SoftExtendedAccess;

SoftExtended::SoftExtended(long double value) {
    const Access::Range range;
    Access::View r;
    const int inexact = mpfr_set_ld(r.get(), value, MPFR_RNDN);
    mpfr_subnormalize(r.get(), inexact, MPFR_RNDN);
    *this = r.take();
}

SoftExtended SoftExtended::fromText(const char* text) {
    const Access::Range range;
    Access::View r;
    const int inexact = mpfr_strtofr(r.get(), text, nullptr, 0, MPFR_RNDN);
    mpfr_subnormalize(r.get(), inexact, MPFR_RNDN);
    return r.take();
}

SoftExtended::operator double() const {
    Access::View x(*this);
    return mpfr_get_d(x.get(), MPFR_RNDN);
}

SoftExtended::operator long double() const {
    Access::View x(*this);
    return mpfr_get_ld(x.get(), MPFR_RNDN);
}

SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) {
    return Access::binary(a, b, mpfr_add);
}
SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) {
    return Access::binary(a, b, mpfr_sub);
}
SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
    return Access::binary(a, b, mpfr_mul);
}
SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
    return Access::binary(a, b, mpfr_div);
}

SoftExtended scaleByPowerOfTwo(const SoftExtended& x, int n) {
    const Access::Range range;
    Access::View a(x);
    Access::View r;
    const int inexact = mpfr_mul_2si(r.get(), a.get(), n, MPFR_RNDN);
    mpfr_subnormalize(r.get(), inexact, MPFR_RNDN);
    return r.take();
}

} // namespace telvaro
