// Arbitrary bytes read as an XML document whose every element is taken for a value record
// of the saved state. Nothing may crash or hang; every value read holds finite numbers
// only; and a value written into a record and read again comes back as the same kind and
// name, with exactly the same numbers or the same text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/value_element.h"
#include "persist/tree_walk.h"
#include "persist/xmltree.h"

namespace {

bool Finite(double x) {
    return std::isfinite(x);
}

// Numbers are written as text that reads back as the same double.
bool Same(double a, double b) {
    return a == b;
}

void Check(const xmlnode& element) {
    const atom value = ReadValueRecord(element);
    xmltree tree;
    tree.CreateForWriting("OrvelCalc");
    xmlnode* record = tree.AddElement("Variable", CalcString(), tree.Root());
    WriteValueRecord(*record, value, ValueAttributeOrder::NameTypeFormat);
    const atom again = ReadValueRecord(*record);
    if (again.GetKind() != value.GetKind() || again.GetName() != value.GetName()) std::abort();
    switch (value.GetKind()) {
        case atom::DOUBLE:
            if (!Finite(value.ToDouble()) || !Same(value.ToDouble(), again.ToDouble()))
                std::abort();
            break;
        case atom::COMPLEX: {
            const Complex a = *value.GetComplex();
            const Complex b = *again.GetComplex();
            if (!Finite(a.re) || !Finite(a.im) || !Same(a.re, b.re) || !Same(a.im, b.im))
                std::abort();
            break;
        }
        case atom::MEASURE: {
            const double a = value.GetMeasure()->Value();
            if (!Finite(a) || !Same(a, again.GetMeasure()->Value())) std::abort();
            break;
        }
        case atom::INT:
        case atom::BOOL:
        case atom::STRING:
        case atom::EXPRSS:
        case atom::SYMBOL:
            if (again.Print(12) != value.Print(12))
                std::abort();
            break;
        case atom::VECTOR:
        case atom::MATRIX:
            if (!again.Identical(value)) std::abort();
            break;
        default:
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    xmltree tree;
    tree.Read(std::string_view(reinterpret_cast<const char*>(data), size));
    for (pnode* node = tree.First(); node; node = NextInSubtree(nullptr, node, true)) {
        if (const xmlnode* element = AsXml(node)) Check(*element);
    }
    return 0;
}
