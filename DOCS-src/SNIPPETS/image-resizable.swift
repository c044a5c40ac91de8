Image("squares-200")
    .resizable(capInsets: EdgeInsets(top: [TOP], leading: [LEADING], bottom: [BOTTOM], trailing: [TRAILING]),
               resizingMode: .[MODE])
    .frame(width: [WIDTH], height: [HEIGHT])
