if let image = NSImage(named: "locomotive-300"),
   let cgImage = image.cgImage(forProposedRect: nil, context: nil, hints: [:]) {
    Image(cgImage, scale: [SCALE], orientation: .[ORIENTATION], label: Text("Locomotive"))
}
