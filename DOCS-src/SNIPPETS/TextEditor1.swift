struct NotesEditor: View {
    @State private var text = "Write your lines here."

    var body: some View {
        TextEditor(text: $text)
            .font(.custom("[FONTNAME]", size: 14))
            .lineSpacing([LINESPACING])
            .foregroundColor(Color(red: [RED], green: [GREEN], blue: [BLUE], opacity: [OPACITY]))
            .multilineTextAlignment(.[ALIGNMENT])
            .frame(width: [WIDTH], height: [HEIGHT])
    }
}
