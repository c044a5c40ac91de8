#!/usr/bin/env python3
"""Tests of what toc-gen makes of the declarations and availability of the data."""
import argparse
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import toc_gen  # noqa: E402

HEADER = ["kind", "container", "name", "static", "iOS", "macOS", "tvOS", "watchOS", "declaration"]


def row(kind, container, name, avail, declaration):
    return toc_gen.Row(dict(zip(HEADER, [kind, container, name, ""] + avail + [declaration])))


class Declarations(unittest.TestCase):
    def test_cleaned_as_a_reader_writes_them(self):
        cases = [
            ("@frozen public struct Text : Equatable", "struct Text : Equatable"),
            ("@frozen @propertyWrapper public struct State<Value> : DynamicProperty",
             "@propertyWrapper struct State<Value> : DynamicProperty"),
            ("final public class ImageRenderer<Content> : ObservableObject where Content : View",
             "final class ImageRenderer<Content> : ObservableObject where Content : View"),
            ("@MainActor(unsafe) open class NSHostingView<Content> : NSView",
             "@MainActor open class NSHostingView<Content> : NSView"),
            ("public var publicKey: String { get }", "var publicKey: String { get }"),
            ("@_functionBuilder public struct ViewBuilder", "@resultBuilder struct ViewBuilder"),
            ("@_functionBuilder public struct TableRowBuilder<Value> where Value : Identifiable",
             "@resultBuilder struct TableRowBuilder<Value> where Value : Identifiable"),
        ]
        for data, shown in cases:
            self.assertEqual(toc_gen.clean_declaration(data), shown)

    def test_members_of_constrained_extensions_keep_the_constraint(self):
        cases = [
            (row("init", "State", "init()", ["13.0"] * 4, "public init()"),
             "init() where Value : ExpressibleByNilLiteral"),
            (row("func", "ModifiedContent", "accessibilityLabel(_:)", ["13.0"] * 4,
                 "public func accessibilityLabel<S>(_ label: S) -> ModifiedContent<Content, Modifier> "
                 "where S : StringProtocol"),
             "func accessibilityLabel<S>(_ label: S) -> ModifiedContent<Content, Modifier> "
             "where S : StringProtocol, Modifier == AccessibilityAttachmentModifier"),
            (row("init", "State", "init(wrappedValue:)", ["13.0"] * 4, "public init(wrappedValue value: Value)"),
             "init(wrappedValue value: Value)"),
        ]
        for r, shown in cases:
            self.assertEqual(r.declaration, shown)

    def test_environment_values_say_whether_they_can_be_set(self):
        rows = toc_gen.with_environment_accessors([
            row("var", "EnvironmentValues", "colorScheme", ["13.0"] * 4, "public var colorScheme: ColorScheme"),
            row("var", "EnvironmentValues", "dismiss", ["15.0"] * 4, "public var dismiss: DismissAction"),
            row("var", "EnvironmentValues", "tint", ["15.0"] * 4, "public var tint: Color { get }"),
            row("var", "Text", "colorScheme", ["13.0"] * 4, "public var colorScheme: ColorScheme"),
        ], {"colorScheme": "get set", "dismiss": "get"})
        self.assertEqual([r.declaration for r in rows], [
            "var colorScheme: ColorScheme { get set }", "var dismiss: DismissAction { get }",
            "var tint: Color { get }", "var colorScheme: ColorScheme"])
        # A new value of the data without a line in the table stops the run rather than guess.
        with self.assertRaises(SystemExit):
            toc_gen.with_environment_accessors(
                [row("var", "EnvironmentValues", "newValue", ["17.0"] * 4, "public var newValue: Bool")], {})


    def test_properties_say_whether_they_can_be_set(self):
        def shown(kind, container, name, declaration, static=False, table=None):
            r = row(kind, container, name, ["15.0"] * 4, declaration)
            r.static = static
            return toc_gen.with_property_accessors([r], table or {})[0].declaration
        table = {("FetchedResults", "nsPredicate"): "get nonmutating set", ("Binding", "transaction"): "-"}
        cases = [
            (("var", "FetchedResults", "nsPredicate", "public var nsPredicate: NSPredicate?"),
             "var nsPredicate: NSPredicate? { get nonmutating set }"),
            (("var", "Animation", "easeIn", "public static var easeIn: Animation", True), "static var easeIn: Animation { get }"),
            (("var", "Button", "body", "public var body: some View"), "var body: some View { get }"),
            (("var", "Angle", "animatableData", "public var animatableData: Double"), "var animatableData: Double { get set }"),
            # Stored, unknown, already listed, or not a property: left as the data gives it.
            (("var", "Binding", "transaction", "public var transaction: Transaction"), "var transaction: Transaction"),
            (("var", "Angle", "radians", "public var radians: Double"), "var radians: Double"),
            (("var", "ColorMatrix", "r1", "public var r1: Float = 1, r2: Float = 0"), "var r1: Float = 1, r2: Float = 0"),
            (("var", "View", "body", "public var body: Self.Body { get }"), "var body: Self.Body { get }"),
            (("let", "Color", "red", "public static let red: Color", True), "static let red: Color"),
        ]
        for args, expected in cases:
            self.assertEqual(shown(*args, table=table), expected)

    def test_the_data_gets_the_accessors_of_its_properties(self):
        args = argparse.Namespace(
            data=os.path.join(toc_gen.HERE, "data", "swiftui-api.tsv"),
            overlays=os.path.join(toc_gen.HERE, "data", "overlays-api.tsv"),
            accessors=os.path.join(toc_gen.HERE, "data", "environment-accessors.tsv"),
            property_accessors=os.path.join(toc_gen.HERE, "data", "property-accessors.tsv"))
        declared = {(r.container, r.name): r.declaration for r in toc_gen.read_all_rows(args) if r.kind == "var"}
        self.assertEqual(declared[("FetchedResults", "nsPredicate")], "var nsPredicate: NSPredicate? { get nonmutating set }")
        self.assertEqual(declared[("NSViewRepresentableContext", "environment")], "var environment: EnvironmentValues { get }")
        self.assertEqual(declared[("State", "wrappedValue")], "var wrappedValue: Value { get nonmutating set }")


class OverloadAvailability(unittest.TestCase):
    def entry(self, rows):
        [e] = toc_gen.make_entries(rows, "views", "Text", "Text")
        return e

    def test_overloads_of_different_times_say_each_their_own(self):
        e = self.entry([
            row("init", "Text", "init(_:)", ["13.0", "10.15", "13.0", "6.0"], "public init(_ content: String)"),
            row("init", "Text", "init(_:)", ["16.0", "13.0", "16.0", "9.0"],
                "public init(_ resource: LocalizedStringResource)"),
            row("init", "Text", "init(_:)", ["-", "10.15-12.0", "13.0-", "-"], "public init(_ old: Int)"),
        ])
        self.assertEqual(e.avail, ["13.0", "10.15", "13.0", "6.0"], "the badges give the earliest")
        self.assertEqual(toc_gen.declaration_texts(e), [
            "// macOS 10.15+, iOS 13.0+, tvOS 13.0+, watchOS 6.0+\ninit(_ content: String)",
            "// macOS 13.0+, iOS 16.0+, tvOS 16.0+, watchOS 9.0+\ninit(_ resource: LocalizedStringResource)",
            "// macOS 10.15-12.0 (deprecated), tvOS 13.0+ (deprecated)\ninit(_ old: Int)",
        ])

    def test_a_requirement_and_its_default_implementation_show_once(self):
        e = self.entry([
            row("func", "Text", "update()", ["13.0"] * 4, "mutating func update()"),
            row("func", "Text", "update()", ["13.0"] * 4, "public mutating func update()"),
            row("func", "Text", "update()", ["16.0"] * 4, "public mutating func update()"),
        ])
        self.assertEqual(toc_gen.declaration_texts(e), [
            "// macOS 13.0+, iOS 13.0+, tvOS 13.0+, watchOS 13.0+\nmutating func update()",
            "// macOS 16.0+, iOS 16.0+, tvOS 16.0+, watchOS 16.0+\nmutating func update()",
        ])

    def test_overloads_of_one_time_need_no_comment(self):
        e = self.entry([
            row("init", "Text", "init(_:)", ["13.0", "10.15", "13.0", "6.0"], "public init(_ content: String)"),
            row("init", "Text", "init(_:)", ["13.0", "10.15", "13.0", "6.0"], "public init(_ image: Image)"),
        ])
        self.assertEqual(toc_gen.declaration_texts(e), ["init(_ content: String)", "init(_ image: Image)"])


if __name__ == "__main__":
    unittest.main()
