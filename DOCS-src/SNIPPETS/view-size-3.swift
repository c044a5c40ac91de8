LinearGradient(colors: [.blue, .green],
               startPoint: .topLeading, endPoint: .bottomTrailing)
    .frame(minWidth: [MINW], idealWidth: [IDEALW], maxWidth: [MAXW],
           minHeight: [MINH], idealHeight: [IDEALH], maxHeight: [MAXH])
    .fixedSize(horizontal: [FW], vertical: [FH])
    .border(Color.purple, width: 4)
    // the parent
    .frame(width: [WW], height: [HH])
    .border(Color.primary, width: 1)
